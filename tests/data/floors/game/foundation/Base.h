#pragma once
// A foundation header.

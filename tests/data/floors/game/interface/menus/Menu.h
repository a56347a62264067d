#pragma once
// A menu.

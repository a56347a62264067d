#pragma once
// Screen sizes relative to the layouts' reference screen, for elements sized in code.
namespace Game::UI {

class ScreenUtils {
public:
    static constexpr int EthalonWidth = 1920;
    static constexpr int EthalonHeight = 1080;

    // (screen height + screen width) / 3000: 1 on the reference screen.
    static float ScaleRatio();
    // Screen dots per inch / 160; 1 when the device reports none.
    static float DpxRatio();
};

}  // namespace Game::UI

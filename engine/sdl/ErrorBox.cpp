#include "engine/sdl/ErrorBox.h"

#include <SDL.h>

namespace engine {

bool ErrorBox::show(const std::string& title, const std::string& text) {
    return SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), text.c_str(), nullptr) ==
           0;
}

}  // namespace engine

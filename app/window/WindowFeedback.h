#pragma once

namespace halvo::window {

struct WindowContext;

/// Creates the objects that outlive every scene of a windowed run: the root object, whose
/// audio and screen-effect services now reach the real sound and effects, and the audio
/// manager with its effect and music channels on the synthesised clips, playing the match
/// music.
void installFeedback(WindowContext& ctx);

}  // namespace halvo::window

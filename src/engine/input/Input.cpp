#include "engine/input/Input.h"
// PLACEHOLDER: replaced by the input implementation.
namespace engine {
void Input::Reset() {}
void Input::BeginFrame() {}
void Input::HandleSdlEvent(const SDL_Event&) {}
bool Input::GetBackKeyDown() { return false; }
void Input::InjectPointerDown(Vector2) {}
void Input::InjectPointerMove(Vector2) {}
void Input::InjectPointerUp(Vector2) {}
void Input::InjectBackKey() {}
void Input::SetMultiTouchEnabled(bool) {}
bool Input::IsMultiTouchEnabled() { return false; }
}  // namespace engine

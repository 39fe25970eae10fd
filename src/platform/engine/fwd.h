#pragma once

#include "platform/engine/ref.h"

/// The engine's vocabulary, declared for headers that only hold or pass these.
namespace kavo {
namespace engine {
class Component;
class Node;
class Object;
class Params;
class Routine;
class Value;

class AnimationClip;
class Animator;
class Atlas;
class AudioClip;
class AudioSource;
class Bundle;
class Camera;
class Font;
class Material;
class Renderer;
class Shader;
class Sprite;
class TextAsset;
class Texture;
}  // namespace engine

namespace script {
class Module;
class State;
}  // namespace script

using engine::Node;
using engine::Params;
using engine::Routine;
using engine::Value;
}  // namespace kavo

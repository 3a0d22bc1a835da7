#pragma once

#include <GLES3/gl3.h>

#include <glm/mat4x4.hpp>
#include <initializer_list>
#include <span>
#include <string>
#include <utility>

/// Owners of GL's objects. They must die before the surface does.
namespace tessavel::platform::gl {

template <auto Generate, auto Delete>
class Object {
 public:
  Object() { Generate(1, &name_); }
  Object(Object&& other) noexcept : name_(std::exchange(other.name_, 0)) {}
  Object& operator=(Object&& other) noexcept {
    std::swap(name_, other.name_);
    return *this;
  }
  ~Object() { Delete(1, &name_); }
  operator GLuint() const { return name_; }

 private:
  GLuint name_ = 0;
};

using Buffer = Object<glGenBuffers, glDeleteBuffers>;
using Framebuffer = Object<glGenFramebuffers, glDeleteFramebuffers>;
using Query = Object<glGenQueries, glDeleteQueries>;
using Renderbuffer = Object<glGenRenderbuffers, glDeleteRenderbuffers>;
using Texture = Object<glGenTextures, glDeleteTextures>;
using VertexArray = Object<glGenVertexArrays, glDeleteVertexArrays>;

/// Makes and binds a texture with linear filtering and clamped edges.
Texture MakeTexture(GLenum format, glm::ivec2 size, int levels = 1);

/// Blending takes premultiplied colours. What is blended in depth is hidden by opaque things, but hides nothing.
enum class Mode { Opaque, BlendedInDepth, BlendedOnTop };
void SetMode(Mode mode);

class Program {
 public:
  /// Compiles `source` twice, once with VERTEX defined; `defines` goes before it. Throws when that fails.
  Program(const std::string& source, const std::string& defines);
  Program(const Program&) = delete;
  Program& operator=(const Program&) = delete;
  ~Program() { glDeleteProgram(name_); }

  void Use() const { glUseProgram(name_); }
  /// These set a uniform of the program in use.
  void Set(const char* uniform, int value) const;
  void Set(const char* uniform, glm::vec3 value) const;
  void Set(const char* uniform, const glm::mat4& value) const;

 private:
  GLuint name_;
};

/// Triangles that are sent anew for every frame.
class Stream {
 public:
  struct Attribute {
    int Components;
    GLenum Type;  ///< whole numbers are read as fractions of their range
    size_t Offset;
  };

  /// The attributes take locations 0, 1 and so on.
  Stream(size_t vertexSize, std::initializer_list<Attribute> attributes);

  void Upload(std::span<const std::byte> vertices, std::span<const uint32_t> indices);
  void Draw(size_t firstIndex, size_t indexCount) const;

 private:
  VertexArray array_;
  Buffer vertices_;
  Buffer indices_;
};

}  // namespace tessavel::platform::gl

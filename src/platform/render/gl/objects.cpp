/*
 * Wraps the GL calls for textures, drawing modes, shader programs and streamed triangles. The
 * functions change GL's global state and leave their bindings in place: a texture from MakeTexture
 * is still bound for the caller to fill, and a Program must be in use before Set. A Stream records
 * its layout once, when it is made, then takes an Upload before the Draw calls that read from it.
 */
#include "platform/render/gl/objects.h"

#include <algorithm>
#include <stdexcept>

namespace tessavel::platform::gl {

Texture MakeTexture(GLenum format, glm::ivec2 size, int levels) {
  Texture texture;
  glBindTexture(GL_TEXTURE_2D, texture);
  // Reserves all levels at once with a fixed size and format; the texels come later.
  glTexStorage2D(GL_TEXTURE_2D, levels, format, size.x, size.y);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, levels > 1 ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  return texture;
}

void SetMode(Mode mode) {
  (mode == Mode::Opaque ? glDisable : glEnable)(GL_BLEND);
  (mode == Mode::BlendedOnTop ? glDisable : glEnable)(GL_DEPTH_TEST);
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  glDepthFunc(GL_LEQUAL);
  glDepthMask(mode == Mode::Opaque);
}

Program::Program(const std::string& source, const std::string& defines) : name_(glCreateProgram()) {
  std::string log;
  char line[512] = "";
  for (const GLenum stage : {GL_VERTEX_SHADER, GL_FRAGMENT_SHADER}) {
    const char* role = stage == GL_VERTEX_SHADER ? "#define VERTEX\n#define VARYING out\n" : "#define VARYING in\n";
    // The version must come first in a shader, so the defines follow it.
    const char* parts[] = {"#version 300 es\nprecision highp float;\n", role, defines.c_str(), source.c_str()};
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, std::size(parts), parts, nullptr);
    glCompileShader(shader);
    glGetShaderInfoLog(shader, sizeof line, nullptr, line);
    log += line;
    glAttachShader(name_, shader);
    glDeleteShader(shader);
  }
  glLinkProgram(name_);
  GLuint shaders[2] = {};
  glGetAttachedShaders(name_, std::size(shaders), nullptr, shaders);
  for (const GLuint shader : shaders) glDetachShader(name_, shader);  // which frees it
  GLint linked = GL_FALSE;
  glGetProgramiv(name_, GL_LINK_STATUS, &linked);
  // A stage that failed to compile makes the link fail too, so this one check covers both, with
  // the logs of both stages already gathered.
  if (linked == GL_FALSE) {
    glGetProgramInfoLog(name_, sizeof line, nullptr, line);
    // The destructor does not run when the constructor throws.
    glDeleteProgram(name_);
    log += line;
    std::ranges::replace(log, '\n', ' ');
    throw std::runtime_error("The graphics driver refuses a shader: " + log);
  }
}

// GL ignores a value for location -1, which it gives for a uniform that the program does not use.
void Program::Set(const char* uniform, int value) const { glUniform1i(glGetUniformLocation(name_, uniform), value); }

void Program::Set(const char* uniform, glm::vec3 value) const {
  glUniform3f(glGetUniformLocation(name_, uniform), value.x, value.y, value.z);
}

void Program::Set(const char* uniform, const glm::mat4& value) const {
  glUniformMatrix4fv(glGetUniformLocation(name_, uniform), 1, GL_FALSE, &value[0].x);
}

Stream::Stream(size_t vertexSize, std::initializer_list<Attribute> attributes) {
  glBindVertexArray(array_);
  glBindBuffer(GL_ARRAY_BUFFER, vertices_);
  // The vertex array remembers the index buffer, which is why Upload need not bind it again.
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices_);
  GLuint location = 0;
  for (const auto& [components, type, offset] : attributes) {
    glEnableVertexAttribArray(location);
    glVertexAttribPointer(location++, components, type, type != GL_FLOAT, static_cast<GLsizei>(vertexSize),
                          reinterpret_cast<const void*>(offset));
  }
}

void Stream::Upload(std::span<const std::byte> vertices, std::span<const uint32_t> indices) {
  glBindVertexArray(array_);
  glBindBuffer(GL_ARRAY_BUFFER, vertices_);
  glBufferData(GL_ARRAY_BUFFER, std::ssize(vertices), vertices.data(), GL_STREAM_DRAW);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, std::ssize(std::as_bytes(indices)), indices.data(), GL_STREAM_DRAW);
}

void Stream::Draw(size_t firstIndex, size_t indexCount) const {
  glBindVertexArray(array_);
  // The offset is in bytes: index 6 lies at 24.
  glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(indexCount), GL_UNSIGNED_INT,
                 reinterpret_cast<const void*>(firstIndex * sizeof(uint32_t)));
}

}  // namespace tessavel::platform::gl

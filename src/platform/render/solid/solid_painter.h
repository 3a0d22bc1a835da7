#pragma once

#include <array>
#include <glm/ext/vector_int4_sized.hpp>
#include <glm/ext/vector_uint4_sized.hpp>
#include <map>
#include <optional>
#include <unordered_set>

#include "platform/render/gl/objects.h"
#include "platform/render/gl/picture_cache.h"
#include "platform/render/light/worker_pool.h"

#include "platform/render/solid/solid.h"
#include "platform/render/view.h"

namespace tessavel::platform {

/// Draws what is in sight. It merges all of it into one stream of triangles, so that a frame takes about one draw call
/// for each picture in view.
///
/// With several samples to a pixel the software driver shades every fragment, even one behind what is drawn already.
/// So once a camera has come to rest, the painter asks the driver which solids nothing shows of, such as what lies in
/// a closed drawer. From then on those are left out, and a box around them is drawn after the other opaque solids to
/// ask whether they would show. A camera that has moved waits for the answer and draws them if so. A camera at rest
/// reads it when the frame is done, which is then drawn again if any would have shown. So the picture is the same,
/// and a frame of a room takes a tenth less work.
class SolidPainter {
 public:
  SolidPainter();

  /// Draws the opaque solids and those with holes. The clear ones wait for DrawClearBeyond.
  void Draw(const Sighting& sighting, const View& view, GLuint lightAtlas, PictureCache& pictures, WorkerPool& workers);
  bool HasClearBeyond(float distance) const { return next_ < batches_.size() && batches_[next_].Distance >= distance; }
  /// Draws the waiting solids that are at least that far away, the farthest first.
  void DrawClearBeyond(float distance);
  /// Compiles one more of its shaders ahead of their use. Returns false when none was left.
  bool Prepare();
  /// Whether a solid that a camera at rest left out of this frame, as hidden, would have shown after all. The frame
  /// must then be drawn again, and that camera draws everything until it has looked again.
  bool LeftOutShowed();
  /// Drops what it knows of the cameras' views, as when another scene is shown.
  void Forget() {
    leftOut_.clear();
    views_.clear();
  }

 private:
  enum class Cover { Opaque, Holed, Clear };
  enum Feature { Pictured = 1, Glossy = 2, Blended = 4, AllFeatures = 7 };

  struct Vertex {
    glm::vec3 Position;
    glm::vec2 Light;
    glm::vec2 Picture;
    glm::u8vec4 Color;
    glm::i8vec4 NormalAndGloss;
    float Glow;
    glm::vec4 LightLimits;
  };
  struct Batch {
    Cover Kind;
    int Features;
    GLuint Picture;
    float Distance;
    const SeenSolid* First;
    size_t FirstIndex = 0;
    size_t IndexCount = 0;
  };

  /// What is known of the view of one camera.
  struct Seen {
    glm::mat4 LastView{0};
    bool Surveyed = false;  ///< since the camera last moved
    std::unordered_set<const Solid*> Hidden;
    /// Asked about in the last frame: whether a box around each shows. The answers are read in the next.
    std::vector<std::pair<const Solid*, gl::Query>> Survey;
  };
  /// A range of the stream.
  struct Span {
    size_t First = 0;
    size_t Count = 0;
  };

  /// Where a solid's vertices and indices start in the stream, or how many there are of them.
  struct Place {
    size_t Vertex = 0;
    size_t Index = 0;
  };

  Batch BatchOf(const SeenSolid& seen, PictureCache& pictures) const;
  static Place SizeOf(const Sighting& sighting, const SeenSolid& seen);
  /// Writes the solid's vertices and indices from that place on.
  void Fill(const Sighting& sighting, const SeenSolid& seen, Place place);
  /// Appends the faces that face the eye of a box a little larger than what Fill would draw of the solid, so that
  /// they show wherever the solid would.
  Span AppendBox(const Sighting& sighting, const SeenSolid& seen);
  const gl::Program& ProgramFor(int features);
  void DrawNext();
  /// Sets up drawing of boxes that change nothing but the answers of queries.
  void UseBoxes() const;
  /// Asks whether anything of those boxes would show in front of what is drawn.
  gl::Query Ask(Span boxes) const;
  /// Waits for the answer.
  static bool Showed(const gl::Query& query);
  /// Forgets what was hidden from that camera.
  static void Unhide(Seen& seen);
  void ReadSurvey(Seen& seen) const;

  gl::Stream stream_;
  std::array<std::optional<gl::Program>, AllFeatures + 1> programs_;
  std::vector<Vertex> vertices_;
  std::vector<uint32_t> indices_;
  std::vector<Batch> batches_;
  size_t next_ = 0;
  size_t unflushed_ = 0;     ///< indices drawn since the last flush
  size_t firstSuspect_ = 0;  ///< the first batch of solids that were hidden; they are drawn only if they show
  size_t firstClear_ = 0;
  View view_;
  gl::Program boxes_;
  std::map<const Sighting*, Seen> views_;
  /// For each camera at rest that left out solids in this frame, whether boxes around them show.
  std::vector<std::pair<Seen*, gl::Query>> leftOut_;
};

}  // namespace tessavel::platform

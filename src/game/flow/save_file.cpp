#include "game/flow/save_file.h"

#include "game/level/save_context.h"
#include "stage/log.h"
#include "store/data.h"

namespace tessavel::SaveFile {
namespace {

bool lastWriteFailed = false;  // like the store, it outlives every scene

PathOp _createPath(const std::string& pathDto) {
  const auto path = PathMd::CreateWithSpace(pathDto);
  Dg::LogWarningOrError(path);
  return ResultMd::ToOption(path);
}

}  // namespace

PathOp LevelPath() { return _createPath(Params::DatPath()); }

void Write(const PathOp& pathOp) {
  lastWriteFailed = pathOp.IsNone() || Dg::LogIfError(DataMd::WriteCacheToFile(pathOp.SomeValue(), true));
}

void Read(const PathOp& pathOp) {
  if (pathOp.IsSome() && !lastWriteFailed) Dg::LogIfError(DataMd::ReadFileToCache(pathOp.SomeValue()));
}

void Erase(const PathOp& pathOp) { lastWriteFailed = Dg::LogIfError(DataMd::DeleteAllContents(pathOp)); }

void Forget() {
  DataMd::DeleteCache();
  lastWriteFailed = false;
}

}  // namespace tessavel::SaveFile

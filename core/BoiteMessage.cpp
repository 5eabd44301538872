#include "core/BoiteMessage.h"

#include <cstdio>

#include "platform/Texte.h"

namespace core {

namespace {
TRoutineBoiteMessage& Routine() {
  static TRoutineBoiteMessage r;
  return r;
}
}  // namespace

TResultatModal AfficherBoiteMessage(const String& ATitre, const String& AMessage, TGenreMessage AGenre,
                                    TBoutonsMessage ABoutons) {
  if (auto& r = Routine()) return r(ATitre, AMessage, AGenre, ABoutons);
  std::fprintf(stderr, "%s: %s\n", platform::U8(ATitre).c_str(), platform::U8(AMessage).c_str());
  return TResultatModal::OK;
}

void InstallerRoutineBoiteMessage(TRoutineBoiteMessage ARoutine) { Routine() = std::move(ARoutine); }

}  // namespace core

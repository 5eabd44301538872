// Feeds arbitrary bytes to the guidance transfer's reading as the content of
// "Orientations.dbf": a damaged file must end in the reader's message or
// exception, never in a read out of bounds, and every row read must keep
// each text within its capacity.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <exception>
#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>

#include "basefiles/TransfertOrientations.h"
#include "core/BoiteMessage.h"
#include "platform/Texte.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* AOctets, size_t ATaille) {
  static const std::filesystem::path chemin =
      std::filesystem::temp_directory_path() / ("Orientations_fuzz_" + std::to_string(::getpid()) + ".dbf");
  core::RoutineAfficherBoiteMessage() = [](bool, const core::String&, const core::String&, core::TZkTMsgDlgType,
                                           core::Byte, void*, core::Integer, core::Integer, core::Integer,
                                           bool) { return core::mrOk; };
  std::ofstream(chemin, std::ios::binary | std::ios::trunc)
      .write(reinterpret_cast<const char*>(AOctets), static_cast<std::streamsize>(ATaille));
  try {
    const basefiles::TXiOrientationGEP lignes = basefiles::LireOrientationsGEP(platform::U16(chemin.string()));
    for (const basefiles::TypeOrientationGEP& l : lignes.LignesTriees())
      if (l.Niveau.size() > 12 || l.Nature.size() > 20 || l.Orientation.size() > 6 || l.Option1.size() > 5 ||
          l.Option2.size() > 5 || l.Specialite.size() > 40)
        __builtin_trap();
  } catch (const std::exception&) {
    // Data the reader cannot convert goes on as an exception after its message.
  }
  // Not left behind in the temporary folder once the run ends.
  std::error_code e;
  std::filesystem::remove(chemin, e);
  return 0;
}

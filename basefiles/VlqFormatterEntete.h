#pragma once
// What the product's base-file readers share: the 64-byte file information
// the file manager shows (IFormatterAvecEntete), and the five 16-bit words
// of the old files' version (version at most 10, sub-version 0, release and
// sub-release below 100, a fifth word 0) that recognise the product's old
// control file (at offset 0) and its old single-user backup (at offset 4).
#include <array>
#include <optional>

#include "objectdb/NetFormatter.h"

namespace objectdb {
class TNetBase;
}

namespace basefiles {

using TypeEnteteFichierVlq = std::array<core::Byte, 64>;

struct IFormatterAvecEntete : virtual core::IInterface {
  static constexpr core::TGUID IID = core::GuidDe("{5C0E8A34-7B1D-4F62-9A3E-2D71C4B0E915}");
  // 64 zero bytes when the file cannot give them.
  virtual TypeEnteteFichierVlq GetEntete() = 0;
};

// The 64 bytes at AOffset, zeros when fewer can be read; the position is kept.
TypeEnteteFichierVlq LireEnteteFichierVlq(core::TStream* AStream, core::Int64 AOffset);

// The version of a 276-byte base-file header at offset 0; cut short:
// ivFormatInconnu and the version cleared. The position is kept.
objectdb::TypeInfosVersionFichier LireVersionEnteteNetFichier(core::TStream* AStream, core::TypeVersion& AVersion);

// The five words at AOffset when all can be read and they pass the old
// version test; the position is kept.
std::optional<std::array<core::Word, 5>> MotsVersionAncienne(core::TStream* AStream, core::Int64 AOffset);
// Their first four words widened, without application name.
core::TypeVersion VersionDeMotsAnciens(const std::array<core::Word, 5>& AMots);
// The old version at AOffset; ivFormatInconnu and the version cleared when
// the words are missing or fail the test.
objectdb::TypeInfosVersionFichier InfosVersionMotsAnciens(core::TStream* AStream, core::Int64 AOffset,
                                                          core::TypeVersion& AVersion);

// A base identifier in a header's 40-byte field: an ANSI short string of at
// most 38 characters, zero-filled.
void EcrireIdentifiantEntete(const core::String& AIdentifiant, core::Byte (&AChamp)[40]);
core::String LireIdentifiantEntete(const core::Byte (&AChamp)[40]);

// "LireEnteteFichier %s : Erreur chargement" with the file's name.
[[noreturn]] void ErreurLectureEnteteFichier(objectdb::TNetFichier* AFichier);

// The base a base file belongs to; none for a nil file.
objectdb::TNetBase* NetBaseDuFichier(objectdb::TNetFichier* AFichier);

}  // namespace basefiles

#pragma once
// The parameters of the printed list of old report cards: one process-wide
// block of 10912 bytes, zero at start and after a reset of the process
// context, read whole from a user's parameter stream and written whole as
// the printing screens keep it. Nothing here interprets the column values;
// the layout below is the stored one, fixed to the byte.
#include <cstddef>

#include "core/ChaineCourte.h"
#include "core/Flux.h"
#include "core/Types.h"

namespace business::assessment {

using core::Byte;
using core::Cardinal;

inline constexpr size_t kNombreColonnesListeBulletins = 4;
// UTF-16 code units of an e-mail header, its terminating null included.
inline constexpr size_t kUnitesEnteteEmail = 1025;

// Integers little-endian; every text field a short string of 255
// characters (512 bytes). The reserved bytes are never written by the
// defaults and keep what the block held.
struct TypeParametresListeBulletins {
  bool ColonneAffichee[kNombreColonnesListeBulletins];                         // 0
  Byte OctetColonne[kNombreColonnesListeBulletins];                            // 4
  Cardinal ValeursColonnes[8][kNombreColonnesListeBulletins];                  // 8, 24, ..., 120
  core::TypeChaineCourte255 TexteColonne1[kNombreColonnesListeBulletins];      // 136
  core::TypeChaineCourte255 TexteColonne2[kNombreColonnesListeBulletins];      // 2184
  core::TypeChaineCourte255 PoliceColonne[kNombreColonnesListeBulletins];      // 4232
  bool Options1[2];                                                            // 6280
  bool Option2;                                                                // 6282
  Byte Reserve1[3];                                                            // 6283
  bool Options3[3];                                                            // 6286
  bool Options4[2];                                                            // 6289
  Byte Reserve2;                                                               // 6291
  char16_t EnteteEmailFamilles[kUnitesEnteteEmail];                            // 6292
  char16_t EnteteEmailEntreprises[kUnitesEnteteEmail];                         // 8342
  Byte Octet1;                                                                 // 10392
  Byte Octet2;                                                                 // 10393
  Byte Octet3;                                                                 // 10394
  // A short string at an odd offset: kept as its bytes.
  Byte Texte[core::TypeChaineCourte255::TailleOctets];                         // 10395
  Byte Octet4;                                                                 // 10907
  Byte Octet5;                                                                 // 10908
  Byte Reserve3[3];                                                            // 10909
};

inline constexpr size_t kTailleParametresListeBulletins = 10912;
static_assert(sizeof(core::TypeChaineCourte255) == 512);
static_assert(sizeof(TypeParametresListeBulletins) == kTailleParametresListeBulletins);
static_assert(offsetof(TypeParametresListeBulletins, OctetColonne) == 4);
static_assert(offsetof(TypeParametresListeBulletins, ValeursColonnes) == 8);
static_assert(offsetof(TypeParametresListeBulletins, ValeursColonnes[4]) == 72);
static_assert(offsetof(TypeParametresListeBulletins, ValeursColonnes[7]) == 120);
static_assert(offsetof(TypeParametresListeBulletins, TexteColonne1) == 136);
static_assert(offsetof(TypeParametresListeBulletins, TexteColonne2) == 2184);
static_assert(offsetof(TypeParametresListeBulletins, PoliceColonne) == 4232);
static_assert(offsetof(TypeParametresListeBulletins, Options1) == 6280);
static_assert(offsetof(TypeParametresListeBulletins, Option2) == 6282);
static_assert(offsetof(TypeParametresListeBulletins, Reserve1) == 6283);
static_assert(offsetof(TypeParametresListeBulletins, Options3) == 6286);
static_assert(offsetof(TypeParametresListeBulletins, Options4) == 6289);
static_assert(offsetof(TypeParametresListeBulletins, Reserve2) == 6291);
static_assert(offsetof(TypeParametresListeBulletins, EnteteEmailFamilles) == 6292);
static_assert(offsetof(TypeParametresListeBulletins, EnteteEmailEntreprises) == 8342);
static_assert(offsetof(TypeParametresListeBulletins, Octet1) == 10392);
static_assert(offsetof(TypeParametresListeBulletins, Octet2) == 10393);
static_assert(offsetof(TypeParametresListeBulletins, Octet3) == 10394);
static_assert(offsetof(TypeParametresListeBulletins, Texte) == 10395);
static_assert(offsetof(TypeParametresListeBulletins, Octet4) == 10907);
static_assert(offsetof(TypeParametresListeBulletins, Octet5) == 10908);
static_assert(offsetof(TypeParametresListeBulletins, Reserve3) == 10909);

class TParametresBulletins {
 public:
  TParametresBulletins() = delete;

  static TypeParametresListeBulletins& Parametres();
  // The defaults (the reserved bytes untouched), then, when the current
  // base has a main establishment whose row is found, the two e-mail
  // headers: greeting, a blank line, the families' or the companies'
  // sentence, a line break, the name, then " - " and each of the first
  // address line, postal code, town and e-mail. Each header is cleared, then
  // its first 1024 code units are copied with a null after them.
  static void InitParametresListeBulImp();
  // The defaults, then the stored block (size-prefixed, 10912 bytes); the
  // defaults again when the block's four defaulted value arrays are all 0.
  // False, and the defaults alone, when the stream holds no whole block.
  static bool LireParametreUtilisateurListeBul(core::TStream& AStream);
  // The stored block in place of the current one; false, and the block
  // unchanged, when the stream holds no whole block.
  static bool LireParametresIMPListeBul(core::TStream& AStream);
  // The header as InitParametresListeBulImp writes it (empty without a main
  // establishment), before it is cut to its field.
  static core::String EnteteEmail(bool AEntreprises);
  // Back to zero (tests).
  static void Reinitialiser();
};

}  // namespace business::assessment

#pragma once
// The control file of a product base kept one file per table
// (TVlqFormatterFichierVlq, signature 0xFF00), read and written, in the
// system's ANSI code page:
//   0    Word     signature 0xFF00
//   2    Byte     file version 1
//   3    Byte     file sub-version 0
//   4    272      the base's version (written: the program's writing version)
//   276  40       the base's identifier, ANSI short string of at most 38
//                 characters, zero-filled
//   316  -        the base's parameter block, as its parameter file reads and
//                 writes it, without marker or size
// Reading takes the header's version and identifier as the base's; a header
// cut short raises "LireEnteteFichier %s : Erreur chargement". The tables
// are in their own files. File information: the 64 bytes from offset 276.
#include "basefiles/VlqFormatterEntete.h"

namespace basefiles {

using core::String;
using core::TRef;

inline constexpr core::Integer kTailleEnteteFichierVlq = 316;

class TVlqFormatterFichierVlq : public objectdb::TNetFormatter, public virtual IFormatterAvecEntete {
  QUORVEL_CLASSE(TVlqFormatterFichierVlq, objectdb::TNetFormatter)

 public:
  explicit TVlqFormatterFichierVlq(objectdb::TNetFichier* ANetFichier)
      : objectdb::TNetFormatter(ANetFichier, GetEncodageFichier()) {}
  explicit TVlqFormatterFichierVlq(core::IFormatter* AFormatter) : objectdb::TNetFormatter(AFormatter) {}

  static constexpr core::Word kSignature = 0xFF00;
  static bool EstConcerneEnLecture(core::Word ASignature, const String&, core::IFormatter*) {
    return ASignature == kSignature;
  }
  static objectdb::TypeProduitQuorvel GetProduitQuorvel() { return objectdb::TypeProduitQuorvel::Tzq_VELMARE; }
  static core::Integer GetTailleEnteteFichier() { return kTailleEnteteFichierVlq; }
  static core::TEncodage GetEncodageFichier() { return core::TEncodage::Ansi; }

  [[nodiscard]] TRef<core::IErreur> LireEnteteFichier() override;
  [[nodiscard]] TRef<core::IErreur> EcrireEnteteFichier() override;
  objectdb::TypeInfosVersionFichier InfosVersionFichier(core::TypeVersion& AVersion,
                                                        objectdb::TypeProduitQuorvel& AProduit) override;
  TypeEnteteFichierVlq GetEntete() override { return LireEnteteFichierVlq(GetStream(), 276); }

 protected:
  bool GetInterfacePropre(const core::TGUID& AIID, void** AObjet) override;
};

}  // namespace basefiles

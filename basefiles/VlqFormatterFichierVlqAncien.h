#pragma once
// The product's old control file (TVlqFormatterFichierVlqAncien), from the
// bases of version 10 and before kept one file per table: five 16-bit words
// (version at most 10, sub-version 0, release and sub-release below 100, 0)
// give its version, without application name; the base's parameter block
// follows them, read and written by the base's parameter file. File
// information: the 64 bytes from offset 0.
#include "basefiles/VlqFormatterEntete.h"

namespace basefiles {

using core::String;
using core::TRef;

inline constexpr core::Integer kTailleMotsVersionAncienne = 10;

class TVlqFormatterFichierVlqAncien : public objectdb::TNetFormatter, public virtual IFormatterAvecEntete {
  QUORVEL_CLASSE(TVlqFormatterFichierVlqAncien, objectdb::TNetFormatter)

 public:
  explicit TVlqFormatterFichierVlqAncien(objectdb::TNetFichier* ANetFichier)
      : objectdb::TNetFormatter(ANetFichier, GetEncodageFichier()) {}
  explicit TVlqFormatterFichierVlqAncien(core::IFormatter* AFormatter) : objectdb::TNetFormatter(AFormatter) {}

  // The five words at offset 0, whatever the signature; the position is kept.
  static bool EstConcerneEnLecture(core::Word, const String&, core::IFormatter* AFormatter);
  static objectdb::TypeProduitQuorvel GetProduitQuorvel() { return objectdb::TypeProduitQuorvel::Tzq_VELMARE; }
  static core::Integer GetTailleEnteteFichier() { return kTailleMotsVersionAncienne; }
  static core::TEncodage GetEncodageFichier() { return core::TEncodage::Ansi; }

  [[nodiscard]] TRef<core::IErreur> LireEnteteFichier() override;
  [[nodiscard]] TRef<core::IErreur> EcrireEnteteFichier() override;
  objectdb::TypeInfosVersionFichier InfosVersionFichier(core::TypeVersion& AVersion,
                                                        objectdb::TypeProduitQuorvel& AProduit) override;
  TypeEnteteFichierVlq GetEntete() override { return LireEnteteFichierVlq(GetStream(), 0); }

 protected:
  bool GetInterfacePropre(const core::TGUID& AIID, void** AObjet) override;
};

}  // namespace basefiles

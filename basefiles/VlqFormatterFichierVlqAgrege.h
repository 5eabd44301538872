#pragma once
// The product's aggregated base file (TVlqFormatterFichierVlqAgrege): the
// 276-byte header of the single file with the signature 0xFFF0, the version
// at offset 4. It is recognised so that the base refuses it with its own
// message; its header cut short raises "LireEnteteFichier %s : Erreur
// chargement", and what follows the header is read by no layout here.
#include "basefiles/VlqFormatterEntete.h"

namespace basefiles {

using core::String;
using core::TRef;

class TVlqFormatterFichierVlqAgrege : public objectdb::TNetFormatter {
  QUORVEL_CLASSE(TVlqFormatterFichierVlqAgrege, objectdb::TNetFormatter)

 public:
  explicit TVlqFormatterFichierVlqAgrege(objectdb::TNetFichier* ANetFichier)
      : objectdb::TNetFormatter(ANetFichier, GetEncodageFichier()) {}
  explicit TVlqFormatterFichierVlqAgrege(core::IFormatter* AFormatter) : objectdb::TNetFormatter(AFormatter) {}

  static constexpr core::Word kSignature = 0xFFF0;
  static bool EstConcerneEnLecture(core::Word ASignature, const String&, core::IFormatter*) {
    return ASignature == kSignature;
  }
  static objectdb::TypeProduitQuorvel GetProduitQuorvel() { return objectdb::TypeProduitQuorvel::Tzq_VELMARE; }
  static core::Integer GetTailleEnteteFichier() { return 276; }
  static core::TEncodage GetEncodageFichier() { return core::TEncodage::Ansi; }

  // The header, then the file's content is refused naming its version.
  [[nodiscard]] TRef<core::IErreur> LireEnteteFichier() override;
  // Never written.
  [[nodiscard]] TRef<core::IErreur> EcrireEnteteFichier() override { return {}; }
  objectdb::TypeInfosVersionFichier InfosVersionFichier(core::TypeVersion& AVersion,
                                                        objectdb::TypeProduitQuorvel& AProduit) override;
};

}  // namespace basefiles

#pragma once
// The product's old single-user backup (TVlqFormatterVelmareAncienMonoFichier):
// the word 0xFFFF, two more bytes, then at offset 4 the five words of the old
// version (as the old control file's, fifth word 0). Version and file
// information are read from offset 4. It is recognised so that the base
// refuses it with its message; reading it raises a reading error naming its
// version, and it is never written.
#include "basefiles/VlqFormatterEntete.h"

namespace basefiles {

using core::String;
using core::TRef;

class TVlqFormatterVelmareAncienMonoFichier : public objectdb::TNetFormatter, public virtual IFormatterAvecEntete {
  QUORVEL_CLASSE(TVlqFormatterVelmareAncienMonoFichier, objectdb::TNetFormatter)

 public:
  explicit TVlqFormatterVelmareAncienMonoFichier(objectdb::TNetFichier* ANetFichier)
      : objectdb::TNetFormatter(ANetFichier, GetEncodageFichier()) {}
  explicit TVlqFormatterVelmareAncienMonoFichier(core::IFormatter* AFormatter) : objectdb::TNetFormatter(AFormatter) {}

  static bool EstConcerneEnLecture(core::Word ASignature, const String&, core::IFormatter* AFormatter);
  static objectdb::TypeProduitQuorvel GetProduitQuorvel() { return objectdb::TypeProduitQuorvel::Tzq_VELMARE; }
  static core::Integer GetTailleEnteteFichier() { return 14; }
  static core::TEncodage GetEncodageFichier() { return core::TEncodage::Ansi; }

  [[nodiscard]] TRef<core::IErreur> LireEnteteFichier() override;
  [[nodiscard]] TRef<core::IErreur> EcrireEnteteFichier() override { return {}; }
  objectdb::TypeInfosVersionFichier InfosVersionFichier(core::TypeVersion& AVersion,
                                                        objectdb::TypeProduitQuorvel& AProduit) override;
  TypeEnteteFichierVlq GetEntete() override { return LireEnteteFichierVlq(GetStream(), 4); }

 protected:
  bool GetInterfacePropre(const core::TGUID& AIID, void** AObjet) override;
};

}  // namespace basefiles

#include "basefiles/VlqFormatterVelmareAncienMonoFichier.h"

#include "objectdb/NetFichier.h"
#include "objectdb/OrdresReseau.h"

namespace basefiles {

bool TVlqFormatterVelmareAncienMonoFichier::EstConcerneEnLecture(core::Word ASignature, const String&,
                                                                 core::IFormatter* AFormatter) {
  return ASignature == 0xFFFF && AFormatter && MotsVersionAncienne(AFormatter->GetStream(), 4).has_value();
}

objectdb::TypeInfosVersionFichier TVlqFormatterVelmareAncienMonoFichier::InfosVersionFichier(
    core::TypeVersion& AVersion, objectdb::TypeProduitQuorvel& AProduit) {
  AProduit = GetProduitQuorvel();
  return InfosVersionMotsAnciens(GetStream(), 4, AVersion);
}

TRef<core::IErreur> TVlqFormatterVelmareAncienMonoFichier::LireEnteteFichier() {
  const auto mots = MotsVersionAncienne(GetStream(), 4);
  if (!mots)
    ErreurLectureEnteteFichier(FNetFichier);
  throw objectdb::EExceptionLectureStream(TRef<core::IResultat>(core::NouvelleErreur(core::FormaterMessage(
      u"Sauvegarde monoposte de la version %s : format ancien non pris en charge",
      {VersionDeMotsAnciens(*mots).VersChaine(4)}))));
}

bool TVlqFormatterVelmareAncienMonoFichier::GetInterfacePropre(const core::TGUID& AIID, void** AObjet) {
  return Offrir<IFormatterAvecEntete>(this, AIID, AObjet) || objectdb::TNetFormatter::GetInterfacePropre(AIID, AObjet);
}

}  // namespace basefiles

#include "basefiles/VlqFormatterFichierVlqAgrege.h"

#include "objectdb/NetFichier.h"
#include "objectdb/OrdresReseau.h"

namespace basefiles {

TRef<core::IErreur> TVlqFormatterFichierVlqAgrege::LireEnteteFichier() {
  objectdb::TypeEnteteNetFichier entete{};
  if (GetStream()->Read(&entete, sizeof(entete)) != static_cast<core::Integer>(sizeof(entete)))
    ErreurLectureEnteteFichier(FNetFichier);
  throw objectdb::EExceptionLectureStream(TRef<core::IResultat>(core::NouvelleErreur(core::FormaterMessage(
      u"Fichier agrégé de la version %s : format non pris en charge", {entete.VersionBase().VersChaine(4)}))));
}

objectdb::TypeInfosVersionFichier TVlqFormatterFichierVlqAgrege::InfosVersionFichier(core::TypeVersion& AVersion,
                                                                 objectdb::TypeProduitQuorvel& AProduit) {
  AProduit = GetProduitQuorvel();
  return LireVersionEnteteNetFichier(GetStream(), AVersion);
}

}  // namespace basefiles

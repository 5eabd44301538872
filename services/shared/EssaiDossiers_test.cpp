// The bodies of the files' services fixture, compiled once per test binary.
#include "services/shared/EssaiDossiers_test.h"

#include "model/shared/TableQdr_ActeurDossier.h"
#include "model/shared/TableQdr_DossierMedical.h"
#include "model/shared/TableQdr_LieuDossier.h"
#include "model/shared/TableQdr_ObjetDossier.h"

namespace services::shared::essai {

TEssaiDossiers::TEssaiDossiers() {
  Persister(Net, Base.get(), Base->XiActeMedical(), u"ActeMedical");
  Persister(Net, Base.get(), Base->XiDossierMedical(), u"DossierMedical");
  Persister(Net, Base.get(), Base->XiInfoMedicale(), u"InfoMedicale");
  Persister(Net, Base.get(), Base->XiRelationDossierInfoMedical(), u"RelationDossierInfoMedical");
  Persister(Net, Base.get(), Base->XiActeurDossier(), u"ActeurDossier");
  Persister(Net, Base.get(), Base->XiLieuDossier(), u"LieuDossier");
  Persister(Net, Base.get(), Base->XiObjetDossier(), u"ObjetDossier");
  Actes = CreerService<TServiceActeMedical>(&Liste, Base.get(), &Net).Get();
  Dossiers = CreerService<TServiceDossierMedical>(&Liste, Base.get(), &Net).Get();
  Infos = CreerService<TServiceInfoMedicale>(&Liste, Base.get(), &Net).Get();
  Liens = CreerService<TServiceRelationDossierInfoMedical>(&Liste, Base.get(), &Net).Get();
  Acteurs = CreerService<TServiceActeurDossier>(&Liste, Base.get(), &Net).Get();
  Lieux = CreerService<TServiceLieuDossier>(&Liste, Base.get(), &Net).Get();
  Objets = CreerService<TServiceObjetDossier>(&Liste, Base.get(), &Net).Get();
}

Cardinal TEssaiDossiers::Acte(const String& ALibelle) {
  Cardinal n = 0;
  EXPECT_FALSE(Actes->Creer(ALibelle, n));
  return n;
}

Cardinal TEssaiDossiers::Acteur(const String& ANom) {
  return Ligne(Base->XiActeurDossier(), [&](sh::TypeActeurDossier& a) { a.Nom = ANom; });
}

Cardinal TEssaiDossiers::Lieu(const String& ANom) {
  Cardinal n = 0;
  EXPECT_FALSE(Lieux->Creer(mc::TypeGenreLieuDossier{}, ANom, n));
  return n;
}

Cardinal TEssaiDossiers::Objet(const String& ALibelle) {
  return Ligne(Base->XiObjetDossier(), [&](sh::TypeObjetDossier& o) { o.Libelle = ALibelle; });
}

}  // namespace services::shared::essai

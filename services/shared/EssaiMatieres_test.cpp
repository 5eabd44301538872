// The bodies of the subjects' services fixture, compiled once per test
// binary.
#include "services/shared/EssaiMatieres_test.h"

#include "model/assessment/TableVlq_Classe.h"
#include "model/assessment/TableVlq_Service.h"
#include "model/shared/TableQdr_Discipline.h"
#include "model/shared/TableQdr_LV1.h"
#include "model/shared/TableQdr_Matiere.h"
#include "model/shared/TableQdr_MetaMatiere.h"
#include "model/shared/TableQdr_Niveau.h"
#include "model/shared/TableQdr_Option.h"
#include "model/shared/TableQdr_PilierDeCompetence.h"

namespace services::shared::essai {

TEssaiMatieres::TEssaiMatieres() {
  platform::ReinitialiserContexteProcessus();
  Net.SetBaseXi(Base.get());
  PersisterTablesMatieres(Net, *Base);
  model::queries::TContexteBaseCourante::Recenser(*Base);
  business::people::AffecterRangBaseCourante(0);
  Matieres = &CreerService<TServiceMatiere>();
  Metas = &CreerService<TServiceMetaMatiere>();
  Niveaux = &CreerService<TServiceNiveau>();
  Options = &CreerService<TServiceOption>();
  Langues = &CreerService<TServiceLV1>();
  namespace mc = model::contracts;
  Faux.Recenser<mc::IServiceProfesseur>();
  Faux.Recenser<mc::IServiceCoefficientGeneral>();
  Faux.Recenser<mc::IServiceSousMatiere>();
  Faux.Recenser<mc::IServiceService>();
  Faux.Recenser<mc::IServiceRelationMatiereEleve>();
  Faux.Recenser<mc::IServiceRelationMatiereMEF>();
  Faux.Recenser<mc::IServiceRelationMetaMatiereEleve>();
  Faux.Recenser<mc::IServiceCours>();
  Faux.Recenser<mc::IServiceHistorique>();
  Faux.Recenser<mc::IServiceAppreciationAnnuelle>();
  Faux.Recenser<mc::IServiceRelationExamenScolaireMetaMatiere>();
  Faux.Recenser<mc::IServiceRelationElevePilierDeCompetence>();
  Faux.Recenser<mc::IServiceClasse>();
  Faux.Recenser<mc::IServiceRelationNiveauPeriodeNotation>();
  Faux.Recenser<mc::IServiceRelationEtablissementLV1>();
  // The level links are deleted and created for real: the tests read them.
  Faux.Recenser<mc::IServiceRelationNiveauMetaMatiere>().Reaction = [this](const std::string& AOp, void* const* A) {
    auto& liens = *Base->XiRelationNiveauMetaMatiere();
    if (AOp == "Supprimer") liens.DetruireCS(*static_cast<Cardinal*>(A[1]));
    if (AOp == "AffecterNiveauALaMetaMatiere")
      *static_cast<Cardinal*>(A[3]) = Lien(*static_cast<Cardinal*>(A[2]), *static_cast<Cardinal*>(A[1]));
  };
  Faux.Recenser<mc::IServiceOrientationEleve>().Reaction = [this](const std::string& AOp, void* const* A) {
    if (AOp != "Modifier") return;
    auto voeu = *static_cast<const model::schoollife::TypeOrientationEleve*>(A[2]);
    Base->XiOrientationEleve()->ModifierCS(*static_cast<Cardinal*>(A[1]), voeu);
  };
}

TEssaiMatieres::~TEssaiMatieres() {
  Liste.Vider();
  model::queries::TContexteBaseCourante::Retirer(*Base);
  business::assessment::InstallerBaseVlq({});
  Net.SetBaseXi(nullptr);
  platform::ReinitialiserContexteProcessus();
}

Cardinal TEssaiMatieres::Meta(const String& ALibelle, sh::TypeOrigineCreationMetaMatiere AOrigine) {
  return Ligne(Base->XiMetaMatiere(), [&](sh::TypeMetaMatiere& m) {
    m.Libelle = ALibelle;
    m.OrigineCreation = AOrigine;
  });
}

Cardinal TEssaiMatieres::Matiere(const String& ALibelle, Cardinal AMeta) {
  return Ligne(Base->XiMatiere(), [&](sh::TypeMatiere& m) {
    m.Libelle = ALibelle;
    m.Code = ALibelle.substr(0, 3);
    m.NumeroMetaMatiere = AMeta;
  });
}

Cardinal TEssaiMatieres::MatiereVide() {
  const Cardinal n = Ligne(Base->XiMatiere(), [](sh::TypeMatiere&) {});
  Base->XiMatiere()->SetNumeroArticleVide(n);
  return n;
}

Cardinal TEssaiMatieres::Niveau(const String& ALibelle, sh::TypeOrigineCreationNiveau AOrigine) {
  return Ligne(Base->XiNiveau(), [&](sh::TypeNiveau& n) {
    n.Libelle = ALibelle;
    n.OrigineCreation = AOrigine;
  });
}

Cardinal TEssaiMatieres::Classe(const String& ANom, Cardinal ANiveau) {
  return Ligne(Base->XiClasse(), [&](as::TypeClasse& c) {
    c.Nom = ANom;
    c.NumeroNiveau = ANiveau;
  });
}

Cardinal TEssaiMatieres::Service(Cardinal AMatiere, Cardinal AClasse) {
  return Ligne(Base->XiService(), [&](as::TypeService& s) {
    s.NumeroMatiere = AMatiere;
    s.NumeroClasse = AClasse;
  });
}

Cardinal TEssaiMatieres::Lien(Cardinal AMeta, Cardinal ANiveau) {
  return Ligne(Base->XiRelationNiveauMetaMatiere(), [&](as::TypeRelationNiveauMetaMatiere& r) {
    r.NumeroMetaMatiere = AMeta;
    r.NumeroNiveau = ANiveau;
  });
}

std::vector<std::string> TEssaiMatieres::Appels(const std::string& APrefixe) const {
  std::vector<std::string> r;
  for (const std::string& a : Faux.Journal)
    if (a.rfind(APrefixe, 0) == 0) r.push_back(a);
  return r;
}

}  // namespace services::shared::essai

#include "services/product/ImplServiceVlq_StagesEssai_test.h"

#include "model/assessment/TableVlq_Classe.h"
#include "model/assessment/TableVlq_Eleve.h"
#include "model/schoollife/TableVlq_InternetRelationActualitePublic.h"
#include "model/schoollife/TableVlq_OrientationEleve.h"
#include "model/schoollife/TableVlq_RelationSpecialiteEtablissement.h"
#include "model/schoollife/TableVlq_RelationSpecialiteOption.h"
#include "model/schoollife/TableVlq_SecteurDActivite.h"
#include "model/schoollife/TableVlq_Specialite.h"
#include "model/schoollife/TableVlq_StatsUtilisateurInternet.h"
#include "model/shared/TableQdr_Civilite.h"
#include "model/shared/TableQdr_DomaineProfessionnel.h"
#include "model/shared/TableQdr_FonctionEntreprise.h"
#include "model/shared/TableQdr_LettreType.h"
#include "model/shared/TableQdr_LieuDossier.h"
#include "model/shared/TableQdr_ObjetDossier.h"
#include "model/shared/TableQdr_Orientation.h"
#include "model/shared/TableQdr_Pays.h"
#include "model/shared/TableQdr_Professeur.h"
#include "model/shared/TableQdr_SMSType.h"
#include "model/shared/TableQdr_SujetDeStage.h"
#include "model/shared/Type_GenreIndividuMessage.h"
#include "services/product/ImplServiceVlq_Entreprise.h"
#include "services/product/ImplServiceVlq_MaitreDeStage.h"
#include "services/product/ImplServiceVlq_Stage.h"

namespace services::product::essai {

using model::queries::essai::Ligne;

void PersisterTablesStages(TCoteVlq& C) {
  auto& b = *C.Base;
  C.Persister(b.XiEntreprise(), u"Entreprise");
  C.Persister(b.XiOffreDeStage(), u"OffreDeStage");
  C.Persister(b.XiMaitreDeStage(), u"MaitreDeStage");
  C.Persister(b.XiTypeDeStage(), u"TypeDeStage");
  C.Persister(b.XiSessionDeStage(), u"SessionDeStage");
  C.Persister(b.XiRelationSessionDeStageClasse(), u"RelationSessionDeStageClasse");
  C.Persister(b.XiStage(), u"Stage");
  C.Persister(b.XiRelationStageMaitreDeStage(), u"RelationStageMaitreDeStage");
  C.Persister(b.XiRelationStageProfesseur(), u"RelationStageProfesseur");
  C.Persister(b.XiSuiviStage(), u"SuiviStage");
  C.Persister(b.XiSecteurDActivite(), u"SecteurDActivite");
  C.Persister(b.XiSpecialite(), u"Specialite");
  C.Persister(b.XiSujetDeStage(), u"SujetDeStage");
  C.Persister(b.XiDomaineProfessionnel(), u"DomaineProfessionnel");
  C.Persister(b.XiFonctionEntreprise(), u"FonctionEntreprise");
  C.Persister(b.XiOrientation(), u"Orientation");
  C.Persister(b.XiOrientationEleve(), u"OrientationEleve");
  C.Persister(b.XiStatsUtilisateurInternet(), u"StatsUtilisateurInternet");
  C.Persister(b.XiInternetRelationActualitePublic(), u"InternetRelationActualitePublic");
  C.Persister(b.XiRelationSpecialiteOption(), u"RelationSpecialiteOption");
  C.Persister(b.XiRelationSpecialiteEtablissement(), u"RelationSpecialiteEtablissement");
}

TEssaiStages::TEssaiStages() {
  auto& b = *C.Base;
  PersisterTablesStages(C);
  C.Persister(b.XiPays(), u"Pays");
  C.Persister(b.XiCivilite(), u"Civilite");
  C.Persister(b.XiObjetDossier(), u"ObjetDossier");
  C.Persister(b.XiLieuDossier(), u"LieuDossier");
  C.Persister(b.XiLettreType(), u"LettreType");
  C.Persister(b.XiSMSType(), u"SMSType");
  C.Persister(b.XiEleve(), u"Eleve");
  C.Persister(b.XiClasse(), u"Classe");
  C.Persister(b.XiProfesseur(), u"Professeur");
  C.Creer<TServiceEntreprise>();
  C.Creer<TServiceOffreDeStage>();
  C.Creer<TServiceMaitreDeStage>();
  C.Creer<TServiceRelationStageMaitreDeStage>();
  C.Creer<TServiceRelationStageProfesseur>();
  C.Creer<TServiceRelationSessionDeStageClasse>();
  C.Creer<TServiceTypeDeStage>();
  C.Creer<TServiceSessionDeStage>();
  C.Creer<TServiceStage>();
  C.Creer<TServiceSuiviStage>();
  C.Creer<TServiceSecteurDActivite>();
  C.Creer<TServiceSpecialite>();
  // The message kind and the number, as the letters' and SMS' services get them.
  const auto retenir = [](std::vector<std::pair<int, Cardinal>>& AListe) {
    return [&AListe](const std::string&, void* const* A) {
      AListe.emplace_back(static_cast<int>(*static_cast<const model::shared::TypeGenreIndividuMessage*>(A[0])),
                          *static_cast<const Cardinal*>(A[1]));
    };
  };
  Faux.Recenser<mc::IServiceLettreEnvoyeeQdr>().Reaction = retenir(Lettres);
  Faux.Recenser<mc::IServiceSMSEnvoyeQdr>().Reaction = retenir(SMS);
  // The statistics rows and the news audience go as their services would delete them.
  Faux.Recenser<mc::IServiceStatsUtilisateurInternet>().Reaction = [&b](const std::string& AOp, void* const* A) {
    if (AOp == "Supprimer") b.XiStatsUtilisateurInternet()->DetruireCS(*static_cast<const Cardinal*>(A[1]));
  };
  Faux.Recenser<mc::IServiceInternetRelationActualitePublic>().Reaction = [&b](const std::string& AOp, void* const* A) {
    if (AOp == "SupprimerTableauRelations")
      for (const Cardinal n : *static_cast<const TCardinalDynArray*>(A[1]))
        b.XiInternetRelationActualitePublic()->DetruireCS(n);
  };

  Eleve = Ligne(b.XiEleve(), [](model::assessment::TypeEleve& e) { e.Nom = u"Durand"; });
  Professeur = Ligne(b.XiProfesseur(), [](model::shared::TypeProfesseur& p) { p.Nom = u"Martin"; });
  Classe = Ligne(b.XiClasse(), [](model::assessment::TypeClasse& c) { c.Nom = u"3A"; });
  Type = Ligne(b.XiTypeDeStage(), [](sl::TypeTypeDeStage& t) { t.Libelle = u"Observation"; });
  SessionParDefaut = Session(Type);
  SujetParDefaut = Sujet(u"Accueil");
  Objet = Ligne(b.XiObjetDossier(), [](model::shared::TypeObjetDossier& o) { o.Libelle = u"Visite"; });
}

TEssaiStages::~TEssaiStages() = default;

Cardinal TEssaiStages::Entreprise(const String& ARaisonSociale) {
  return Ligne(C.Base->XiEntreprise(), [&](sl::TypeEntreprise& e) { e.RaisonSociale = ARaisonSociale; });
}

Cardinal TEssaiStages::Offre(Cardinal AEntreprise) {
  return Ligne(C.Base->XiOffreDeStage(), [&](sl::TypeOffreDeStage& o) {
    o.NumeroEntreprise = AEntreprise;
    o.NumeroTypeDeStage = Type;
    o.NumeroSujetDeStage = SujetParDefaut;
  });
}

Cardinal TEssaiStages::Stage(Cardinal AEntreprise, Cardinal AOffre, Cardinal ASession) {
  return Ligne(C.Base->XiStage(), [&](sl::TypeStage& s) {
    s.NumeroEleve = Eleve;
    s.NumeroEntreprise = AEntreprise;
    s.NumeroOffreDeStage = AOffre;
    s.NumeroSessionDeStage = ASession ? ASession : SessionParDefaut;
    s.NumeroSujetDeStage = SujetParDefaut;
  });
}

Cardinal TEssaiStages::Maitre(Cardinal AEntreprise, const String& ANom, const String& APrenoms) {
  return Ligne(C.Base->XiMaitreDeStage(), [&](sl::TypeMaitreDeStage& m) {
    m.NumeroEntreprise = AEntreprise;
    m.Nom = ANom;
    m.Prenoms = APrenoms;
  });
}

Cardinal TEssaiStages::LienMaitre(Cardinal AStage, Cardinal AMaitre) {
  return Ligne(C.Base->XiRelationStageMaitreDeStage(), [&](sl::TypeRelationStageMaitreDeStage& r) {
    r.NumeroStage = AStage;
    r.NumeroMaitreDeStage = AMaitre;
  });
}

Cardinal TEssaiStages::LienProfesseur(Cardinal AStage) {
  return Ligne(C.Base->XiRelationStageProfesseur(), [&](sl::TypeRelationStageProfesseur& r) {
    r.NumeroStage = AStage;
    r.NumeroProfesseur = Professeur;
  });
}

Cardinal TEssaiStages::Suivi(Cardinal AStage) {
  return Ligne(C.Base->XiSuiviStage(), [&](sl::TypeSuiviStage& s) {
    s.NumeroStage = AStage;
    s.NumeroObjetDossier = Objet;
  });
}

Cardinal TEssaiStages::Session(Cardinal AType) {
  return Ligne(C.Base->XiSessionDeStage(), [&](sl::TypeSessionDeStage& s) {
    s.Libelle = u"Février";
    s.NumeroTypeDeStage = AType;
  });
}

Cardinal TEssaiStages::Sujet(const String& ALibelle) {
  return Ligne(C.Base->XiSujetDeStage(), [&](model::shared::TypeSujetDeStage& s) { s.Libelle = ALibelle; });
}

}  // namespace services::product::essai

// Deletions and changes that reach the rows naming their row, end to end on
// the demo school: the web server calls its remote proxy, the database
// server runs the service with the follow-ups the program installs, and the
// rows come back to the web server changed. Rows the demo school lacks are
// made on the database server first, as another client would.
#include <gtest/gtest.h>

#include <algorithm>
#include <type_traits>

#include "model/assessment/TableVlq_Classe.h"
#include "model/assessment/TableVlq_Eleve.h"
#include "model/assessment/TableVlq_RelationClassePilierDeCompetence.h"
#include "model/assessment/TableVlq_RelationElevePilierDeCompetence.h"
#include "model/contracts/Contrats.h"
#include "app/OptionsApplication.h"
#include "model/params/ParametresVLQ_Propriete.h"
#include "model/queries/BaseXiVlq.h"
#include "model/queries/Requetes_Competence.h"
#include "model/queries/Requetes_Places.h"
#include "model/schoollife/TableVlq_AbsenceEleve.h"
#include "model/schoollife/TableVlq_Dispense.h"
#include "model/schoollife/TableVlq_Entreprise.h"
#include "model/schoollife/TableVlq_MaitreDeStage.h"
#include "model/schoollife/TableVlq_ProgrammationPunition.h"
#include "model/schoollife/TableVlq_Punition.h"
#include "model/schoollife/TableVlq_ReportPunition.h"
#include "model/schoollife/TableVlq_SuiviAbsenceRetard.h"
#include "model/shared/TableQdr_Civilite.h"
#include "model/shared/TableQdr_Matiere.h"
#include "model/shared/TableQdr_MatiereGEP.h"
#include "model/shared/TableQdr_Pays.h"
#include "model/shared/TableQdr_Personnel.h"
#include "model/shared/TableQdr_RelationMatiereMatiereGEP.h"
#include "model/shared/TableQdr_RelationPalierPilierDeCompetence.h"
#include "tests/route/RouteEnProcessus.h"

namespace tests::route::route_suppressions_test {
namespace {

namespace mc = model::contracts;
namespace sl = model::schoollife;
using core::Cardinal;
using core::String;
using core::TCardinalDynArray;
using model::queries::TBaseXiVlq;
using namespace std::chrono_literals;

class RouteSuppressions : public TRouteEnProcessus {
 protected:
  RouteSuppressions() : TRouteEnProcessus("/tmp/route-suppr-XXXXXX") {}

  objectdb::TListeProxiesServicesInvocables& Liste() { return *XiWeb()->ListeProxies(); }
  // AModifier on the database server's base, as another client; the web
  // server has the rows once AArrive holds on its own base.
  void CommeAutreClient(const std::function<void(TBaseXiVlq&)>& AModifier,
                        const std::function<bool(TBaseXiVlq&)>& AArrive) {
    std::string erreur;
    ASSERT_TRUE(FBanc->Serveur().ModifierCommeAutreClient([&] { AModifier(XiServeur()); }, erreur)) << erreur;
    ASSERT_TRUE(FBanc->Pomper([&] { return AArrive(*XiWeb()); }, 30s));
  }
  bool Attendre(const std::function<bool(TBaseXiVlq&)>& AFait) {
    return FBanc->Pomper([&] { return AFait(*XiWeb()); }, 30s);
  }
  template <class T, class F>
  static Cardinal Creer(T* ATable, F&& ARemplir) {
    std::remove_cvref_t<decltype(ATable->ArticleCourant)> r;
    ATable->InitialiserArticle(r);
    r.Ident = ATable->GetIdentValide();
    ARemplir(r);
    return ATable->CreerCS(r);
  }
  // The row of AIdent in ATable, 0 once it is gone.
  template <class T>
  static Cardinal De(T* ATable, Cardinal AIdent) {
    return ATable->IdentEnNumero(AIdent);
  }
};

TEST_F(RouteSuppressions, ADeletedCountryLeavesItsCompaniesWithoutCountry) {
  Cardinal pays = 0, e1 = 0, e2 = 0;
  CommeAutreClient(
      [&](TBaseXiVlq& b) {
        const Cardinal p = Creer(b.XiPays(), [](auto& r) { r.Nom = u"ROUTAVIE"; });
        pays = b.XiPays()->Get(p).Ident;
        for (Cardinal* e : {&e1, &e2})
          *e = b.XiEntreprise()
                   ->Get(Creer(b.XiEntreprise(),
                               [&](auto& r) {
                                 r.RaisonSociale = e == &e1 ? u"Export du nord" : u"Export du sud";
                                 r.NumeroPays = p;
                               }))
                   .Ident;
      },
      [&](TBaseXiVlq& b) { return De(b.XiPays(), pays) && De(b.XiEntreprise(), e1) && De(b.XiEntreprise(), e2); });
  if (HasFatalFailure()) return;
  auto& web = *XiWeb();
  ASSERT_EQ(web.XiEntreprise()->NumerosArticlesDePaysNumero(De(web.XiPays(), pays)).size(), 2u);
  ASSERT_NO_THROW(mc::Acceder<mc::IServicePays>(Liste())->Supprimer(De(web.XiPays(), pays)));
  ASSERT_TRUE(Attendre([&](TBaseXiVlq& b) { return De(b.XiPays(), pays) == 0; }));
  for (TBaseXiVlq* b : {&web, &XiServeur()})
    for (const Cardinal e : {e1, e2}) {
      ASSERT_NE(De(b->XiEntreprise(), e), 0u) << "the company stays";
      EXPECT_EQ(b->XiEntreprise()->Get(De(b->XiEntreprise(), e)).NumeroPays, 0u);
    }
}

TEST_F(RouteSuppressions, ADeletedCivilityLeavesTheMastersAndTheResponsiblePersonsWithout) {
  Cardinal civilite = 0, entreprise = 0, maitre = 0;
  CommeAutreClient(
      [&](TBaseXiVlq& b) {
        const Cardinal c = Creer(b.XiCivilite(), [](auto& r) { r.Nom = u"Dr"; });
        const Cardinal e = Creer(b.XiEntreprise(), [&](auto& r) {
          r.RaisonSociale = u"Cabinet de la route";
          r.NumeroCiviliteResponsable = c;
        });
        const Cardinal m = Creer(b.XiMaitreDeStage(), [&](auto& r) {
          r.Nom = u"SOIGNANT";
          r.NumeroEntreprise = e;
          r.NumeroCivilite = c;
        });
        civilite = b.XiCivilite()->Get(c).Ident;
        entreprise = b.XiEntreprise()->Get(e).Ident;
        maitre = b.XiMaitreDeStage()->Get(m).Ident;
      },
      [&](TBaseXiVlq& b) { return De(b.XiMaitreDeStage(), maitre) != 0; });
  if (HasFatalFailure()) return;
  auto& web = *XiWeb();
  ASSERT_NO_THROW(Reussi(mc::Acceder<mc::IServiceCivilite>(Liste())->Supprimer(De(web.XiCivilite(), civilite))));
  ASSERT_TRUE(Attendre([&](TBaseXiVlq& b) { return De(b.XiCivilite(), civilite) == 0; }));
  for (TBaseXiVlq* b : {&web, &XiServeur()}) {
    EXPECT_EQ(b->XiEntreprise()->Get(De(b->XiEntreprise(), entreprise)).NumeroCiviliteResponsable, 0u);
    EXPECT_EQ(b->XiMaitreDeStage()->Get(De(b->XiMaitreDeStage(), maitre)).NumeroCivilite, 0u);
  }
}

TEST_F(RouteSuppressions, ADeletedStaffMemberIsTakenOffHisPunishmentsSessionsAndFollowUps) {
  auto& web = *XiWeb();
  // The demo staff member who asked for the most punishments.
  Cardinal personnel = 0;
  size_t plus = 0;
  for (const Cardinal p : web.XiPersonnel()->NumerosArticles()) {
    const size_t n = web.XiPunition()->NumerosArticlesDePersonnelDemandeurNumero(p).size();
    if (n > plus) plus = n, personnel = p;
  }
  ASSERT_NE(personnel, 0u) << "the demo school has punishments asked for by its staff";
  const Cardinal identPersonnel = web.XiPersonnel()->Get(personnel).Ident;
  // He sent and answered a follow-up too.
  const auto suivis = web.XiSuiviAbsenceRetard()->NumerosArticles();
  ASSERT_FALSE(suivis.empty()) << "the demo school follows its absences up";
  const Cardinal suivi = web.XiSuiviAbsenceRetard()->Get(suivis.front()).Ident;
  CommeAutreClient(
      [&](TBaseXiVlq& b) {
        auto* t = b.XiSuiviAbsenceRetard();
        sl::TypeSuiviAbsenceRetard s = t->Get(De(t, suivi));
        s.Envoi.NumeroPersonnel = s.Reponse.NumeroPersonnel = De(b.XiPersonnel(), identPersonnel);
        t->ModifierCS(De(t, suivi), s);
      },
      [&](TBaseXiVlq& b) {
        return b.XiSuiviAbsenceRetard()->Get(De(b.XiSuiviAbsenceRetard(), suivi)).Reponse.NumeroPersonnel == personnel;
      });
  if (HasFatalFailure()) return;
  const auto idents = [&](auto* ATable, const TCardinalDynArray& ANumeros) {
    TCardinalDynArray r;
    for (const Cardinal n : ANumeros) r.push_back(ATable->Get(n).Ident);
    return r;
  };
  const TCardinalDynArray punitions =
      idents(web.XiPunition(), web.XiPunition()->NumerosArticlesDePersonnelDemandeurNumero(personnel));
  const TCardinalDynArray seances =
      idents(web.XiProgrammationPunition(),
             web.XiProgrammationPunition()->NumerosArticlesDePersonnelSurveillantNumero(personnel));
  const TCardinalDynArray reports =
      idents(web.XiReportPunition(), web.XiReportPunition()->NumerosArticlesDePersonnelSurveillantNumero(personnel));

  ASSERT_NO_THROW(Reussi(mc::Acceder<mc::IServicePersonnel>(Liste())->Supprimer(personnel)));
  ASSERT_TRUE(Attendre([&](TBaseXiVlq& b) { return De(b.XiPersonnel(), identPersonnel) == 0; }));
  for (TBaseXiVlq* b : {&web, &XiServeur()}) {
    for (const Cardinal p : punitions)
      EXPECT_EQ(b->XiPunition()->Get(De(b->XiPunition(), p)).NumeroPersonnelDemandeur, 0u);
    for (const Cardinal s : seances)
      EXPECT_EQ(b->XiProgrammationPunition()->Get(De(b->XiProgrammationPunition(), s)).NumeroPersonnelSurveillant, 0u);
    for (const Cardinal r : reports)
      EXPECT_EQ(b->XiReportPunition()->Get(De(b->XiReportPunition(), r)).NumeroPersonnelSurveillant, 0u);
    const auto& s = b->XiSuiviAbsenceRetard()->Get(De(b->XiSuiviAbsenceRetard(), suivi));
    EXPECT_EQ(s.Envoi.NumeroPersonnel, 0u);
    EXPECT_EQ(s.Reponse.NumeroPersonnel, 0u);
  }
}

TEST_F(RouteSuppressions, ALeavingDateClosesTheStudentsOpenAbsenceAtTheEndOfThatDay) {
  auto& web = *XiWeb();
  const auto eleves = web.XiEleve()->NumerosArticles();
  ASSERT_FALSE(eleves.empty());
  const Cardinal eleve = eleves.front(), identEleve = web.XiEleve()->Get(eleve).Ident;
  const auto& annee = *web.ParametresAnnee();
  const core::TDateTime sortie = annee.DerniereDate() - 3;
  Cardinal absence = 0;
  CommeAutreClient(
      [&](TBaseXiVlq& b) {
        const core::Integer debut = b.RequetesPlaces()->DateEnPlaceAnnuelle(sortie - 20);
        ASSERT_GE(debut, 0);
        absence = b.XiAbsenceEleve()
                      ->Get(Creer(b.XiAbsenceEleve(),
                                  [&](auto& r) {
                                    r.NumeroEleve = De(b.XiEleve(), identEleve);
                                    r.PlaceDebut = static_cast<Cardinal>(debut);
                                    r.PlaceFin = sl::kPlaceFinAbsenceOuverte;
                                  }))
                      .Ident;
      },
      [&](TBaseXiVlq& b) { return De(b.XiAbsenceEleve(), absence) != 0; });
  if (HasFatalFailure()) return;
  ASSERT_NO_THROW(
      Reussi(mc::Acceder<mc::IServiceEleve>(Liste())->ModifierDateSortieEtablissement(eleve, sortie, true, false)));
  ASSERT_TRUE(Attendre([&](TBaseXiVlq& b) {
    return b.XiAbsenceEleve()->Get(De(b.XiAbsenceEleve(), absence)).PlaceFin != sl::kPlaceFinAbsenceOuverte;
  }));
  const auto& a = web.XiAbsenceEleve()->Get(De(web.XiAbsenceEleve(), absence));
  // At the latest on the leaving day: the student left on it or on his last mark's day.
  const core::TDateTime stockee = web.XiEleve()->Get(eleve).DateSortieEtablissement;
  EXPECT_GT(stockee, 0);
  EXPECT_GE(a.PlaceFin, a.PlaceDebut);
  EXPECT_LT(a.PlaceFin, static_cast<Cardinal>(web.RequetesPlaces()->DateEnPlaceAnnuelle(stockee + 1)));
}

TEST_F(RouteSuppressions, AClassChangeGivesTheNewClassTheOldOnesPillarsAndTheStudentHisRows) {
  auto& web = *XiWeb();
  auto* paires = web.RequetesCompetence();
  // Two classes, the old one given a level-pillar pair the new one lacks.
  const auto classes = web.XiClasse()->NumerosArticles();
  ASSERT_GE(classes.size(), 3u);
  const Cardinal ancienne = classes[1], nouvelle = classes[2];
  const auto deN = paires->NumerosRelationsPalierPilierDeClasse(nouvelle);
  Cardinal manquante = 0;
  for (const Cardinal p : web.XiRelationPalierPilierDeCompetence()->NumerosArticles())
    if (std::find(deN.begin(), deN.end(), p) == deN.end()) manquante = p;
  ASSERT_NE(manquante, 0u) << "the new class has not every level-pillar pair";
  const auto paire = web.XiRelationPalierPilierDeCompetence()->Get(manquante);
  const Cardinal identAncienne = web.XiClasse()->Get(ancienne).Ident;
  if (web.XiRelationClassePilierDeCompetence()->NumeroArticleDeClassePilierDeCompetenceEtPalier(
          ancienne, paire.NumeroPilierDeCompetence, paire.NumeroPalier) == 0)
    CommeAutreClient(
        [&](TBaseXiVlq& b) {
          Creer(b.XiRelationClassePilierDeCompetence(), [&](auto& r) {
            r.NumeroClasse = De(b.XiClasse(), identAncienne);
            r.NumeroPilierDeCompetence = paire.NumeroPilierDeCompetence;
            r.NumeroPalier = paire.NumeroPalier;
          });
        },
        [&](TBaseXiVlq& b) {
          return b.XiRelationClassePilierDeCompetence()->NumeroArticleDeClassePilierDeCompetenceEtPalier(
                     ancienne, paire.NumeroPilierDeCompetence, paire.NumeroPalier) != 0;
        });
  if (HasFatalFailure()) return;
  // A new student, without marks, first in the old class: he gets its pillars.
  Cardinal eleve = 0;
  ASSERT_NO_THROW(Reussi(mc::Acceder<mc::IServiceEleve>(Liste())->Creer(u"PILIER", u"Paul", 0, 0, eleve)));
  ASSERT_NE(eleve, 0u);
  const auto& annee = *web.ParametresAnnee();
  auto& appartenances = *mc::Acceder<mc::IServiceRelationClasseEleve>(Liste());
  ASSERT_NO_THROW(
      Reussi(appartenances.AffecterEleveALaClasse(eleve, ancienne, annee.PremiereDate(), annee.DerniereDate())));
  ASSERT_TRUE(Attendre([&](TBaseXiVlq& b) {
    return !b.XiRelationElevePilierDeCompetence()->NumerosArticlesDEleveNumero(eleve).empty();
  })) << "his first class gives him his pillar rows";
  ASSERT_NO_THROW(
      Reussi(appartenances.AffecterEleveALaClasse(eleve, nouvelle, annee.PremiereDate(), annee.DerniereDate())));
  ASSERT_TRUE(Attendre([&](TBaseXiVlq& b) {
    return b.XiRelationClassePilierDeCompetence()->NumeroArticleDeClassePilierDeCompetenceEtPalier(
               nouvelle, paire.NumeroPilierDeCompetence, paire.NumeroPalier) != 0;
  })) << "the new class takes the pair the old one had";
  const auto apres = paires->NumerosRelationsPalierPilierDeClasse(nouvelle);
  for (const Cardinal p : paires->NumerosRelationsPalierPilierDeClasse(ancienne))
    EXPECT_NE(std::find(apres.begin(), apres.end(), p), apres.end()) << p;
}

TEST_F(RouteSuppressions, ADeletedSubjectTakesItsExemptionsAndNationalLinksAndFreesItsPunishments) {
  auto& web = *XiWeb();
  Cardinal matiere = 0;
  ASSERT_NO_THROW(mc::Acceder<mc::IServiceMatiere>(Liste())->Creer(u"ROUTOLOGIE", u"RTL", 0, 0, false, matiere, false));
  ASSERT_NE(matiere, 0u);
  const Cardinal identMatiere = web.XiMatiere()->Get(matiere).Ident;
  const auto punitionsDemo = web.XiPunition()->NumerosArticles();
  const auto eleves = web.XiEleve()->NumerosArticles();
  ASSERT_FALSE(punitionsDemo.empty());
  ASSERT_FALSE(eleves.empty());
  const Cardinal punition = web.XiPunition()->Get(punitionsDemo.front()).Ident,
                 identEleve = web.XiEleve()->Get(eleves.front()).Ident;
  Cardinal dispense = 0, lien = 0;
  const auto& annee = *web.ParametresAnnee();
  CommeAutreClient(
      [&](TBaseXiVlq& b) {
        const Cardinal m = De(b.XiMatiere(), identMatiere);
        dispense = b.XiDispense()
                       ->Get(Creer(b.XiDispense(),
                                   [&](auto& r) {
                                     r.NumeroEleve = De(b.XiEleve(), identEleve);
                                     r.NumeroMatiere = m;
                                     r.DateDebut = annee.PremiereDate();
                                     r.DateFin = annee.PremiereDate() + 30;
                                   }))
                       .Ident;
        const Cardinal nationale = Creer(b.XiMatiereGEP(), [](auto& r) { r.Code = u"RTL"; });
        lien = b.XiRelationMatiereMatiereGEP()
                   ->Get(Creer(b.XiRelationMatiereMatiereGEP(),
                               [&](auto& r) {
                                 r.NumeroMatiere = m;
                                 r.NumeroMatiereGEP = nationale;
                               }))
                   .Ident;
        auto* t = b.XiPunition();
        sl::TypePunition p = t->Get(De(t, punition));
        p.NumeroMatiere = m;
        t->ModifierCS(De(t, punition), p);
      },
      [&](TBaseXiVlq& b) {
        return De(b.XiDispense(), dispense) && De(b.XiRelationMatiereMatiereGEP(), lien) &&
               b.XiPunition()->Get(De(b.XiPunition(), punition)).NumeroMatiere == matiere;
      });
  if (HasFatalFailure()) return;
  ASSERT_NO_THROW(mc::Acceder<mc::IServiceMatiere>(Liste())->Supprimer(matiere));
  ASSERT_TRUE(Attendre([&](TBaseXiVlq& b) { return De(b.XiMatiere(), identMatiere) == 0; }));
  for (TBaseXiVlq* b : {&web, &XiServeur()}) {
    EXPECT_EQ(De(b->XiDispense(), dispense), 0u);
    EXPECT_EQ(De(b->XiRelationMatiereMatiereGEP(), lien), 0u);
    ASSERT_NE(De(b->XiPunition(), punition), 0u) << "the punishment stays";
    EXPECT_EQ(b->XiPunition()->Get(De(b->XiPunition(), punition)).NumeroMatiere, 0u);
  }
}

TEST_F(RouteSuppressions, ForbiddingOpenAbsencesClosesThoseStillOpen) {
  auto& web = *XiWeb();
  const auto eleves = web.XiEleve()->NumerosArticles();
  ASSERT_FALSE(eleves.empty());
  const Cardinal identEleve = web.XiEleve()->Get(eleves.back()).Ident;
  const core::TDateTime jour = web.ParametresAnnee()->PremiereDate() + 14;
  Cardinal absence = 0;
  CommeAutreClient(
      [&](TBaseXiVlq& b) {
        const core::Integer debut = b.RequetesPlaces()->DateEnPlaceAnnuelle(jour);
        ASSERT_GE(debut, 0);
        absence = b.XiAbsenceEleve()
                      ->Get(Creer(b.XiAbsenceEleve(),
                                  [&](auto& r) {
                                    r.NumeroEleve = De(b.XiEleve(), identEleve);
                                    r.PlaceDebut = static_cast<Cardinal>(debut);
                                    r.PlaceFin = sl::kPlaceFinAbsenceOuverte;
                                  }))
                      .Ident;
      },
      [&](TBaseXiVlq& b) { return De(b.XiAbsenceEleve(), absence) != 0; });
  if (HasFatalFailure()) return;
  ASSERT_NO_THROW(mc::Acceder<mc::IServiceParametresAbsence>(Liste())->ModifierSaisieAbsOuverteAutorisee(false));
  ASSERT_TRUE(Attendre([&](TBaseXiVlq& b) {
    return b.XiAbsenceEleve()->Get(De(b.XiAbsenceEleve(), absence)).PlaceFin != sl::kPlaceFinAbsenceOuverte;
  }));
  const auto& a = web.XiAbsenceEleve()->Get(De(web.XiAbsenceEleve(), absence));
  EXPECT_GE(a.PlaceFin, a.PlaceDebut);
}

TEST_F(RouteSuppressions, ANewClassGetsItsLevelsDefaultPillars) {
  auto& web = *XiWeb();
  Cardinal classe = 0;
  ASSERT_NO_THROW(Reussi(mc::Acceder<mc::IServiceClasse>(Liste())->Creer(u"6Z", classe)));
  ASSERT_TRUE(Attendre([&](TBaseXiVlq& b) { return b.XiClasse()->Existe(classe); }));
  const auto defaut =
      web.RequetesCompetence()->NumerosRelationsPalierPilierParDefautDeNiveau(web.XiClasse()->Get(classe).NumeroNiveau);
  ASSERT_FALSE(defaut.empty()) << "a first-year level has default pillars";
  ASSERT_TRUE(Attendre([&](TBaseXiVlq& b) {
    return b.XiRelationClassePilierDeCompetence()->NumerosArticlesDeClasseNumero(classe).size() == defaut.size();
  }));
  for (const Cardinal p : defaut) {
    const auto& paire = web.XiRelationPalierPilierDeCompetence()->Get(p);
    EXPECT_NE(web.XiRelationClassePilierDeCompetence()->NumeroArticleDeClassePilierDeCompetenceEtPalier(
                  classe, paire.NumeroPilierDeCompetence, paire.NumeroPalier),
              0u)
        << p;
  }
}

// The application option decides whether the backup settings may change; a
// later change of the base's name, which is always made, tells the call has run.
TEST_F(RouteSuppressions, AnImposedServerBackupLeavesTheBackupSettingsAsTheyAre) {
  auto& service = *mc::Acceder<mc::IServiceParametresPropriete>(Liste());
  for (const bool imposee : {true, false}) {
    SCOPED_TRACE(imposee);
    app::OptionsApplication().sauvegardeserveur.changementinterdit = imposee;
    const core::Integer avant = XiServeur().ParametresPropriete()->ParametresSauvegarde().FrequenceSauvegarde;
    const String nom = imposee ? u"BASE IMPOSEE" : u"BASE LIBRE";
    ASSERT_NO_THROW(service.ModifierParametresSauvegarde(true, avant + 7, u"C:\\Sauvegardes", 0, 0));
    ASSERT_NO_THROW(service.ModifierNomBaseVelmare(nom));
    ASSERT_TRUE(FBanc->Pomper([&] { return XiServeur().ParametresPropriete()->NomBaseVelmare() == nom; }, 30s));
    EXPECT_EQ(XiServeur().ParametresPropriete()->ParametresSauvegarde().FrequenceSauvegarde,
              imposee ? avant : avant + 7);
  }
  app::ReinitialiserOptionsApplication();
}

}  // namespace
}  // namespace tests::route::route_suppressions_test

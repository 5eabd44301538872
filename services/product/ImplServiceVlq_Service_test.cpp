#include "services/product/ImplServiceVlq_Service.h"

#include <gmock/gmock.h>

#include <functional>
#include <tuple>

#include "core/EssaiResultat_test.h"
#include "model/assessment/TableVlq_Appreciation.h"
#include "model/assessment/TableVlq_AppreciationAnnuelle.h"
#include "model/assessment/TableVlq_Devoir.h"
#include "model/assessment/TableVlq_Evaluation.h"
#include "model/assessment/TableVlq_Groupe.h"
#include "model/assessment/TableVlq_PeriodeNotation.h"
#include "model/assessment/TableVlq_RelationDevoirService.h"
#include "model/shared/TableQdr_PilierDeCompetence.h"
#include "model/shared/TableQdr_Palier.h"
#include "model/assessment/TableVlq_Eleve.h"
#include "model/assessment/TableVlq_RelationClasseEleve.h"
#include "model/assessment/TableVlq_RelationClassePilierDeCompetence.h"
#include "model/assessment/TableVlq_RelationElevePilierDeCompetence.h"
#include "model/assessment/TableVlq_RelationPeriodeNotationService.h"
#include "model/assessment/TableVlq_Service.h"
#include "model/assessment/TableVlq_SousMatiere.h"
#include "model/params/ParametresVLQ_Configuration.h"
#include "model/queries/EssaiLigne_test.h"
#include "model/shared/TableQdr_Professeur.h"
#include "model/shared/TableQdr_SurMatiere.h"
#include "services/product/ImplServiceVlq_EleveEssai_test.h"
#include "services/product/ImplServiceVlq_SousMatiere.h"

namespace services::product::essai::impl_service_vlq_service_test {
namespace {

namespace as = model::assessment;
namespace mc = model::contracts;
using as::TypeGenreService;
using as::TypeService;
using model::queries::essai::Ligne;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using TOption = objectdb::TypeOptionOperationTableau;

// Every field of a row, to see what an operation changed.
auto Champs(const TypeService& s) {
  return std::make_tuple(
      s.Ident, s.GenreService, s.AfficherSurMatiere, s.AfficherSousMatiere, s.AfficherMoyenneSousMatiere,
      s.AfficherProfResponsable, s.AfficherProfSousMatiere, s.AfficherToutProfSurLigneResponsable,
      s.AfficherMatiereProfSurMemeLigne, s.AfficherMatiereSousService, s.AvecMoyenneMatiere,
      s.AfficherMoyenneRegroupement, s.AppreciationParSousService, s.Facultatif, s.Visible, s.EstPersonnalise,
      s.IdentServicePere, s.IdentServiceRattachement, s.NumeroSurMatiere, s.NumeroMatiere, s.NumeroProfesseur,
      s.NumeroClasse, s.NumeroGroupe, s.NumeroRelationMatiereMEF, s.OrdreRegroupement, s.OrdreDansRegroupement,
      s.OrdreDansReleve, s.VolumeHoraire, s.EstEnCoEnseignement, s.VisibleDansReleve);
}

core::String Texte(const std::string& ATexte) { return core::String(ATexte.begin(), ATexte.end()); }

// The product base with the teaching-service and sub-subject services, and
// fakes of the services a deletion reaches: each deletes its rows as the
// real one would, and a test may make one of them refuse.
class ServicesEnseignement : public ::testing::Test {
 protected:
  ServicesEnseignement() {
    auto& b = *C.Base;
    C.Persister(b.XiSousMatiere(), u"SousMatiere");
    C.Persister(b.XiSurMatiere(), u"SurMatiere");
    C.Persister(b.XiClasse(), u"Classe");
    C.Persister(b.XiGroupe(), u"Groupe");
    C.Persister(b.XiDevoir(), u"Devoir");
    C.Persister(b.XiRelationDevoirService(), u"RelationDevoirService");
    C.Persister(b.XiAppreciation(), u"Appreciation");
    S = &C.Creer<TServiceService>();
    C.Creer<TServiceSousMatiere>();
    Detruisant<mc::IServiceRelationDevoirService>(b.XiRelationDevoirService());
    Detruisant<mc::IServiceAppreciation>(b.XiAppreciation());
    Detruisant<mc::IServiceAppreciationAnnuelle>(b.XiAppreciationAnnuelle());
    Detruisant<mc::IServiceDevoir>(b.XiDevoir());
    Detruisant<mc::IServiceRelationPeriodeNotationService>(b.XiRelationPeriodeNotationService());
    Detruisant<mc::IServiceEvaluation>(b.XiEvaluation());
    Detruisant<mc::IServiceRelationElevePilierDeCompetence>(b.XiRelationElevePilierDeCompetence());
    for (const auto& std : as::kPeriodesStd)
      b.XiPeriodeNotation()->DeclarerPeriodeStd(Ligne(b.XiPeriodeNotation(),
                                                      [&](as::TypePeriodeNotation& p) {
                                                        p.Libelle = as::TypeChaineCourte20(core::String(std.CleLibelle));
                                                        p.InfosPeriodeNotation = std.Infos;
                                                      }),
                                                std.Genre);
    Matiere = NouvelleMatiere(u"Mathématiques");
    Professeur = NouveauProfesseur();
    Classe = Ligne(b.XiClasse(), [](as::TypeClasse& c) { c.Nom = u"3A"; });
    Groupe = Ligne(b.XiGroupe(), [](as::TypeGroupe& g) { g.Nom = u"G1"; });
    Sous = Ligne(b.XiSousMatiere(), [&](as::TypeSousMatiere& s) {
      s.NumeroMatiereMere = Matiere;
      s.Libelle = u"Algèbre";
    });
  }
  ~ServicesEnseignement() override { CrochetsService() = {}; }

  // The fake of I removes the rows it is asked to delete; ARefus makes it raise.
  template <class I, class X>
  void Detruisant(X* ATable) {
    Faux.Recenser<I>().Reaction = [this, ATable](const std::string& AOperation, void* const* A) {
      if (Refus == AOperation) throw core::EResultat(u"refusé");
      if (AOperation == "Supprimer") ATable->DetruireArticle(*static_cast<const Cardinal*>(A[1]));
      if (AOperation == "SupprimerTableau")
        for (const Cardinal n : *static_cast<const core::TCardinalDynArray*>(A[1])) ATable->DetruireArticle(n);
    };
  }
  Cardinal NouvelleMatiere(const core::String& ALibelle, bool ALVE = false) {
    return Ligne(C.Base->XiMatiere(), [&](model::shared::TypeMatiere& m) {
      m.Libelle = ALibelle;
      m.EstLVE = ALVE;
    });
  }
  Cardinal NouveauProfesseur() {
    return Ligne(C.Base->XiProfesseur(), [&](model::shared::TypeProfesseur& p) { p.Nom = u"P" + Texte(std::to_string(++Profs)); });
  }
  // A subject service of the class and/or group (its own father, or APere's son).
  Cardinal NouveauService(Cardinal AClasse, Cardinal AGroupe, Cardinal APere = 0, Cardinal AMatiere = 0) {
    return Ligne(C.Base->XiService(), [&](TypeService& s) {
      s.SetEstService(true);
      s.NumeroMatiere = AMatiere ? AMatiere : Matiere;
      s.NumeroProfesseur = Professeur;
      s.NumeroClasse = AClasse;
      s.NumeroGroupe = AGroupe;
      s.IdentServicePere = APere ? Service(APere).Ident : s.Ident;
    });
  }
  // Its class is the father's, or AClasse (a part of a group sub-subject service).
  Cardinal NouveauSousService(Cardinal APere, Cardinal ASousMatiere, Cardinal AProfesseur = 0, Cardinal AClasse = 0) {
    const TypeService pere = Service(APere);
    return Ligne(C.Base->XiService(), [&](TypeService& s) {
      s = pere;
      if (AClasse) s.NumeroClasse = AClasse;
      s.Ident = C.Base->XiService()->GetIdentValide();
      s.SetEstService(false);
      s.NumeroMatiere = ASousMatiere;
      s.NumeroProfesseur = AProfesseur ? AProfesseur : pere.NumeroProfesseur;
      s.IdentServicePere = pere.Ident;
    });
  }
  Cardinal NouveauDevoir(Cardinal AService) {
    return Ligne(C.Base->XiDevoir(), [&](as::TypeDevoir& d) { d.NumeroService = AService; });
  }
  TypeService Service(Cardinal n) { return C.Base->XiService()->Get(n); }
  Cardinal NombreServices() { return static_cast<Cardinal>(C.Base->XiService()->NumerosArticles().size()); }
  std::string Nombre(Cardinal n) { return std::to_string(n); }

  TCoteVlq C;
  shared::essai::TFauxServices Faux{C.Liste};
  TServiceService* S = nullptr;
  std::string Refus;  // the operation of the fakes that raises
  Cardinal Matiere = 0, Professeur = 0, Classe = 0, Groupe = 0, Sous = 0, Profs = 0;
};

// --- single changes

struct TCasSetter {
  const char* Nom;
  std::function<TRef<core::IResultat>(TServiceService&, Cardinal)> Appel;
  std::function<void(TypeService&)> Attendu;
};

TEST_F(ServicesEnseignement, EachSetterChangesOnlyItsFieldInOneWrite) {
  const Cardinal surMatiere = Ligne(C.Base->XiSurMatiere(), [](model::shared::TypeSurMatiere& s) { s.Libelle = u"Sc"; });
  const TCasSetter cas[] = {
      {"OrdreDansReleve", [](auto& s, Cardinal n) { return s.ModifierOrdreDansReleve(n, 7); },
       [](TypeService& s) { s.OrdreDansReleve = 7; }},
      {"OrdreRegroupement", [](auto& s, Cardinal n) { return s.ModifierOrdreRegroupement(n, 3); },
       [](TypeService& s) { s.OrdreRegroupement = 3; }},
      {"OrdreDansRegroupement", [](auto& s, Cardinal n) { return s.ModifierOrdreDansRegroupement(n, 4); },
       [](TypeService& s) { s.OrdreDansRegroupement = 4; }},
      {"VolumeHoraire", [](auto& s, Cardinal n) { return s.ModifierVolumeHoraire(n, 6); },
       [](TypeService& s) { s.VolumeHoraire = 6; }},
      {"SurMatiere", [&](auto& s, Cardinal n) { return s.ModifierSurMatiere(n, surMatiere); },
       [&](TypeService& s) { s.NumeroSurMatiere = surMatiere; }},
      {"StatutCoEnseignement", [](auto& s, Cardinal n) { return s.ModifierStatutCoEnseignement(n, true); },
       [](TypeService& s) { s.EstEnCoEnseignement = true; }},
      {"VisibiliteDansReleve", [](auto& s, Cardinal n) { return s.ModifierVisibiliteDansReleve(n, true); },
       [](TypeService& s) { s.VisibleDansReleve = true; }},
      {"AfficherMoyenneRegroupement",
       [](auto& s, Cardinal n) { return s.ModifierAfficherMoyenneRegroupement(n, true); },
       [](TypeService& s) { s.AfficherMoyenneRegroupement = true; }},
      {"AppreciationParSousService", [](auto& s, Cardinal n) { return s.ModifierAppreciationParSousService(n, true); },
       [](TypeService& s) { s.AppreciationParSousService = true; }},
      {"Facultatif", [](auto& s, Cardinal n) { return s.ModifierAttributFacultatif(n, true); },
       [](TypeService& s) { s.Facultatif = true; }},
      {"AfficherSurMatiere", [](auto& s, Cardinal n) { return s.ModifierAfficherSurMatiere(n, true); },
       [](TypeService& s) { s.AfficherSurMatiere = true; }},
      {"AfficherSousMatiere", [](auto& s, Cardinal n) { return s.ModifierAfficherSousMatiere(n, false); },
       [](TypeService& s) { s.AfficherSousMatiere = false; }},
      {"AfficherMoyenneSousMatiere", [](auto& s, Cardinal n) { return s.ModifierAfficherMoyenneSousMatiere(n, true); },
       [](TypeService& s) { s.AfficherMoyenneSousMatiere = true; }},
      {"AvecMoyenneMatiere", [](auto& s, Cardinal n) { return s.ModifierAvecMoyenneMatiere(n, false); },
       [](TypeService& s) { s.AvecMoyenneMatiere = false; }},
      {"AfficherProfResponsable", [](auto& s, Cardinal n) { return s.ModifierAfficherProfResponsable(n, false); },
       [](TypeService& s) { s.AfficherProfResponsable = false; }},
      {"AfficherProfSousMatiere", [](auto& s, Cardinal n) { return s.ModifierAfficherProfSousMatiere(n, true); },
       [](TypeService& s) { s.AfficherProfSousMatiere = true; }},
      {"AfficherToutProfSurLigneResponsable",
       [](auto& s, Cardinal n) { return s.ModifierAfficherToutProfSurLigneResponsable(n, true); },
       [](TypeService& s) { s.AfficherToutProfSurLigneResponsable = true; }},
      {"AfficherMatiereProfSurMemeLigne",
       [](auto& s, Cardinal n) { return s.ModifierAfficherMatiereProfSurMemeLigne(n, true); },
       [](TypeService& s) { s.AfficherMatiereProfSurMemeLigne = true; }},
      {"AfficherMatiereSousService", [](auto& s, Cardinal n) { return s.ModifierAfficherMatiereSousService(n, true); },
       [](TypeService& s) { s.AfficherMatiereSousService = true; }},
      {"EstPersonnalise", [](auto& s, Cardinal n) { return s.ModifierEstPersonnalise(n, true); },
       [](TypeService& s) { s.EstPersonnalise = true; }},
  };
  TCompteurModifications ecritures;
  C.Base->XiService()->AjouterHook(&ecritures);
  for (const TCasSetter& c : cas) {
    const Cardinal n = NouveauService(Classe, 0, 0, NouvelleMatiere(Texte(c.Nom)));
    TypeService attendu = Service(n);
    // Every flag a case clears starts set.
    attendu.AfficherSousMatiere = attendu.AvecMoyenneMatiere = attendu.AfficherProfResponsable = true;
    C.Base->XiService()->ModifierArticle(n, attendu);
    c.Attendu(attendu);
    const int avant = ecritures.Nombre;
    EXPECT_TRUE(core::essai::SansErreur(c.Appel(*S, n))) << c.Nom;
    EXPECT_EQ(Champs(Service(n)), Champs(attendu)) << c.Nom;
    EXPECT_EQ(ecritures.Nombre - avant, 1) << c.Nom;
  }
  C.Base->XiService()->EnleverHook(&ecritures);
}

TEST_F(ServicesEnseignement, ParametrerWritesItsFifteenValuesInOneWrite) {
  const Cardinal surMatiere = Ligne(C.Base->XiSurMatiere(), [](model::shared::TypeSurMatiere& s) { s.Libelle = u"Sc"; });
  const Cardinal n = NouveauService(Classe, 0);
  TypeService attendu = Service(n);
  TCompteurModifications ecritures;
  C.Base->XiService()->AjouterHook(&ecritures);
  // Every Boolean the opposite of the row's, so that a value left out shows.
  const TypeService& a = attendu;
  EXPECT_EQ(S->Parametrer(n, 5, 9, surMatiere, !a.AfficherSurMatiere, !a.AfficherSousMatiere,
                          !a.AfficherMoyenneSousMatiere, !a.AvecMoyenneMatiere, !a.AfficherMoyenneRegroupement,
                          !a.AppreciationParSousService, !a.AfficherProfResponsable, !a.AfficherProfSousMatiere,
                          !a.AfficherToutProfSurLigneResponsable, !a.AfficherMatiereProfSurMemeLigne,
                          !a.AfficherMatiereSousService, !a.EstPersonnalise)
                .Get(),
            nullptr);
  C.Base->XiService()->EnleverHook(&ecritures);
  attendu.OrdreRegroupement = 5;
  attendu.OrdreDansRegroupement = 9;
  attendu.NumeroSurMatiere = surMatiere;
  for (bool TypeService::*champ :
       {&TypeService::AfficherSurMatiere, &TypeService::AfficherSousMatiere, &TypeService::AfficherMoyenneSousMatiere,
        &TypeService::AvecMoyenneMatiere, &TypeService::AfficherMoyenneRegroupement,
        &TypeService::AppreciationParSousService, &TypeService::AfficherProfResponsable,
        &TypeService::AfficherProfSousMatiere, &TypeService::AfficherToutProfSurLigneResponsable,
        &TypeService::AfficherMatiereProfSurMemeLigne, &TypeService::AfficherMatiereSousService,
        &TypeService::EstPersonnalise})
    attendu.*champ = !(attendu.*champ);
  EXPECT_EQ(Champs(Service(n)), Champs(attendu));
  EXPECT_EQ(ecritures.Nombre, 1);
}

TEST_F(ServicesEnseignement, AMissingServiceOrUpperSubjectIsRefusedAndNothingChanges) {
  const Cardinal n = NouveauService(Classe, 0);
  const TypeService avant = Service(n);
  EXPECT_THROW(core::IgnorerResultat(S->ModifierOrdreDansReleve(n + 50, 2), u"it raises"),
               objectdb::EExceptionArticleInexistant);
  EXPECT_THROW(core::IgnorerResultat(S->ModifierSurMatiere(n, 77), u"it raises"),
               objectdb::EExceptionArticleInexistant);
  EXPECT_THROW(core::IgnorerResultat(
                   S->Parametrer(n, 1, 1, 77, true, true, true, true, true, true, true, true, true, true, true, true),
                   u"it raises"),
               objectdb::EExceptionArticleInexistant);
  EXPECT_EQ(Champs(Service(n)), Champs(avant));
}

TEST_F(ServicesEnseignement, ArraySettersWriteTheOthersWhenOneNumberIsMissing) {
  const Cardinal a = NouveauService(Classe, 0), b = NouveauService(0, Groupe);
  const core::TCardinalDynArray numeros = {a, b + 40, b};
  const auto r = S->ModifierOrdreDansReleveTableau(numeros, 8, TOption::OOT_ContinuerSiErreur);
  ASSERT_NE(r.Get(), nullptr);
  EXPECT_TRUE(r->EstUneErreur());
  EXPECT_EQ(Service(a).OrdreDansReleve, 8u);
  EXPECT_EQ(Service(b).OrdreDansReleve, 8u);
  // Stopped at the missing one: the first stays written, the third is not tried.
  EXPECT_THROW(core::IgnorerResultat(S->ParametrerTableau(numeros, 4, 4, 0, true, true, true, true, true, true, true,
                                                          true, true, true, true, true, TOption::OOT_AnnulerSiErreur),
                                     u"it raises"),
               core::EResultat);
  EXPECT_EQ(Service(a).OrdreRegroupement, 4u);
  EXPECT_EQ(Service(b).OrdreRegroupement, 0u);
}

TEST_F(ServicesEnseignement, ModifierKeepsTheStoredIdent) {
  const Cardinal n = NouveauService(Classe, 0);
  TypeService s = Service(n);
  const Cardinal ident = s.Ident;
  s.Ident = ident + 1000;
  s.VolumeHoraire = 12;
  ASSERT_TRUE(core::essai::SansErreur(S->Modifier(n, shared::ContratDe<mc::TypeService>(s))));
  EXPECT_EQ(Service(n).Ident, ident);
  EXPECT_EQ(Service(n).VolumeHoraire, 12u);
}

// --- creations

TEST_F(ServicesEnseignement, CreationHandsTheRowAndItsCoTeachersToTheBusinessObject) {
  std::vector<std::pair<Cardinal, core::TCardinalDynArray>> completes;
  CrochetsService().TraiterServiceApresCreation = [&](TServiceService&, Cardinal n, const core::TCardinalDynArray& co) {
    completes.emplace_back(n, co);
  };
  // The class works the A2 pillar at a stage, and has a student all year.
  C.Base->ParametresAnnee()->SetPremiereEtDerniereDate(45901, 45901 + 364, true);
  const Cardinal a2 = Ligne(C.Base->XiPilierDeCompetence(), [](model::shared::TypePilierDeCompetence& p) { p.Code = u"LVE-A2"; });
  const Cardinal palier = Ligne(C.Base->XiPalier(), [](model::shared::TypePalier& p) { p.Code = u"P3"; });
  Ligne(C.Base->XiRelationClassePilierDeCompetence(), [&](as::TypeRelationClassePilierDeCompetence& r) {
    r.NumeroClasse = Classe;
    r.NumeroPilierDeCompetence = a2;
    r.NumeroPalier = palier;
  });
  const Cardinal eleve = Ligne(C.Base->XiEleve(), [](as::TypeEleve& e) { e.Nom = u"Li"; });
  Ligne(C.Base->XiRelationClasseEleve(), [&](as::TypeRelationClasseEleve& r) {
    r.NumeroClasse = Classe;
    r.NumeroEleve = eleve;
    r.DateDebut = 45901;
    r.DateFin = 45901 + 364;
  });
  const auto langues = [&] { return Faux.Appels("RelationElevePilierDeCompetence.Creer"); };
  const Cardinal anglais = NouvelleMatiere(u"Anglais", true);
  TypeService modele = Service(NouveauService(Classe, 0));
  modele.NumeroMatiere = anglais;
  modele.Ident = 999;  // never used
  Cardinal cree = 0;
  const Cardinal co = NouveauProfesseur();
  EXPECT_EQ(S->Creer(shared::ContratDe<mc::TypeService>(modele), {co}, cree).Get(), nullptr);
  ASSERT_NE(cree, 0u);
  EXPECT_NE(Service(cree).Ident, 999u);
  EXPECT_EQ(Service(cree).NumeroMatiere, anglais);
  ASSERT_EQ(completes.size(), 1u);
  EXPECT_EQ(completes[0].first, cree);
  EXPECT_EQ(completes[0].second, core::TCardinalDynArray{co});
  EXPECT_THAT(langues(), ElementsAre("RelationElevePilierDeCompetence.Creer(" + Nombre(eleve) + "," + Nombre(a2) + "," +
                                     Nombre(palier) + "," + Nombre(cree) + ",_)"));
  // A group service of a language, and a class service of another subject,
  // are not under the language rule.
  modele.NumeroClasse = 0;
  modele.NumeroGroupe = Groupe;
  ASSERT_TRUE(core::essai::SansErreur(S->Creer(shared::ContratDe<mc::TypeService>(modele), {}, cree)));
  modele.NumeroClasse = Classe;
  modele.NumeroGroupe = 0;
  modele.NumeroMatiere = NouvelleMatiere(u"Histoire");
  ASSERT_TRUE(core::essai::SansErreur(S->Creer(shared::ContratDe<mc::TypeService>(modele), {}, cree)));
  EXPECT_EQ(langues().size(), 1u);
  EXPECT_EQ(completes.size(), 3u);
}

TEST_F(ServicesEnseignement, ASubSubjectItAlreadyHasIsFoundAndNothingIsCreated) {
  const Cardinal n = NouveauService(Classe, 0);
  const Cardinal existant = NouveauSousService(n, Sous);
  const Cardinal avant = NombreServices();
  Cardinal cree = 99;
  EXPECT_EQ(S->CreerSousService(n, Sous, 512, false, false, Professeur, cree).Get(), nullptr);
  EXPECT_EQ(cree, existant);
  EXPECT_EQ(NombreServices(), avant);
  EXPECT_TRUE(Faux.Journal.empty());
}

TEST_F(ServicesEnseignement, ANewSubSubjectServiceIsACopyOfTheServiceOnTheSubSubject) {
  const Cardinal n = NouveauService(Classe, 0);
  ASSERT_TRUE(core::essai::SansErreur(S->ModifierStatutCoEnseignement(n, true)));
  ASSERT_TRUE(core::essai::SansErreur(S->ModifierOrdreDansReleve(n, 3)));
  const Cardinal autre = NouveauProfesseur();
  // The new row's period rows get the coefficient through their service.
  CrochetsService().TraiterServiceApresCreation = [&](TServiceService&, Cardinal c, const core::TCardinalDynArray&) {
    Ligne(C.Base->XiRelationPeriodeNotationService(), [&](as::TypeRelationPeriodeNotationService& r) {
      r.NumeroService = c;
      r.NumeroPeriodeNotation = 1;
    });
  };
  Cardinal cree = 0;
  EXPECT_EQ(S->CreerSousService(n, Sous, 512, false, false, autre, cree).Get(), nullptr);
  ASSERT_NE(cree, 0u);
  const TypeService s = Service(cree);
  EXPECT_EQ(s.GenreService, TypeGenreService::GS_SousMatiere);
  EXPECT_EQ(s.IdentServicePere, Service(n).Ident);
  EXPECT_EQ(s.NumeroMatiere, Sous);
  EXPECT_EQ(s.NumeroProfesseur, autre);
  EXPECT_FALSE(s.EstEnCoEnseignement);
  EXPECT_EQ(s.OrdreDansReleve, 3u);
  EXPECT_EQ(s.NumeroClasse, Classe);
  const auto periodes = C.Base->XiRelationPeriodeNotationService()->NumerosArticlesDeServiceNumero(cree);
  ASSERT_EQ(periodes.size(), 1u);
  EXPECT_THAT(Faux.Appels("RelationPeriodeNotationService."),
              ElementsAre("RelationPeriodeNotationService.ModifierCoefficientService(" + Nombre(periodes[0]) + ",_)"));
}

TEST_F(ServicesEnseignement, WithAssignmentsTheSubSubjectServiceWaitsForTheirMove) {
  const Cardinal n = NouveauService(Classe, 0);
  NouveauDevoir(n);
  std::vector<std::tuple<Cardinal, Cardinal, bool, bool>> deplacements;
  CrochetsService().DeplacerDevoirsDuService = [&](TServiceService&, Cardinal a, Cardinal b, bool d, bool p) {
    deplacements.emplace_back(a, b, d, p);
  };
  const Cardinal avant = NombreServices();
  Cardinal cree = 99;
  EXPECT_EQ(S->CreerSousService(n, Sous, 256, false, false, Professeur, cree).Get(), nullptr);
  EXPECT_EQ(cree, 0u);
  EXPECT_EQ(NombreServices(), avant);
  EXPECT_TRUE(deplacements.empty());

  EXPECT_EQ(S->CreerSousService(n, Sous, 256, true, false, Professeur, cree).Get(), nullptr);
  ASSERT_NE(cree, 0u);
  EXPECT_EQ(deplacements, (std::vector<std::tuple<Cardinal, Cardinal, bool, bool>>{{n, cree, true, true}}));

  // On the sub-subject named like the subject, created for it.
  const Cardinal autre = Ligne(C.Base->XiSousMatiere(), [&](as::TypeSousMatiere& s) {
    s.NumeroMatiereMere = Matiere;
    s.Libelle = u"Géométrie";
  });
  Cardinal second = 0;
  ASSERT_TRUE(core::essai::SansErreur(S->CreerSousService(n, autre, 256, true, true, Professeur, second)));
  const Cardinal homonyme =
      C.Base->XiSousMatiere()->TrouverNumeroDeMatiereMereEtLibelle(Matiere, u"Mathématiques", false);
  ASSERT_NE(homonyme, 0u);
  ASSERT_EQ(deplacements.size(), 2u);
  const Cardinal cible = std::get<1>(deplacements[1]);
  EXPECT_EQ(Service(cible).NumeroMatiere, homonyme);
  EXPECT_NE(cible, second);
  EXPECT_EQ(Service(second).NumeroMatiere, autre);
}

TEST_F(ServicesEnseignement, OnAPartServiceTheSubSubjectServiceGoesOnItsGroupService) {
  const Cardinal groupe = NouveauService(0, Groupe);
  const Cardinal partie = NouveauService(Classe, Groupe, groupe);
  Cardinal cree = 0;
  ASSERT_TRUE(core::essai::SansErreur(S->CreerSousService(partie, Sous, 256, false, false, Professeur, cree)));
  ASSERT_NE(cree, 0u);
  EXPECT_EQ(Service(cree).IdentServicePere, Service(groupe).Ident);
  EXPECT_EQ(Service(cree).NumeroClasse, 0u);
}

TEST_F(ServicesEnseignement, ASubSubjectServiceCreationThatFailsLeavesNothing) {
  const Cardinal n = NouveauService(Classe, 0);
  NouveauDevoir(n);
  const Cardinal avant = NombreServices();
  Cardinal cree = 0;
  for (const auto& [service, sous, professeur] :
       {std::tuple{n + 40, Sous, Professeur}, std::tuple{n, Sous + 40, Professeur}, std::tuple{n, Sous, Cardinal{0}}})
    EXPECT_THROW(
        core::IgnorerResultat(S->CreerSousService(service, sous, 256, true, false, professeur, cree), u"it raises"),
        objectdb::EExceptionArticleInexistant);
  CrochetsService().DeplacerDevoirsDuService = [](TServiceService&, Cardinal, Cardinal, bool, bool) {
    throw core::EResultat(u"refusé");
  };
  EXPECT_THROW(core::IgnorerResultat(S->CreerSousService(n, Sous, 256, true, false, Professeur, cree), u"it raises"),
               core::EResultat);
  EXPECT_EQ(NombreServices(), avant);
}

// --- attachment

TEST_F(ServicesEnseignement, OnlyAPartServiceIsAttached) {
  const Cardinal cible = NouveauService(Classe, 0);
  const Cardinal groupe = NouveauService(0, Groupe, 0, NouvelleMatiere(u"Physique"));
  const Cardinal sousPartie = NouveauSousService(NouveauService(Classe, Groupe, groupe, Service(groupe).NumeroMatiere), Sous);
  for (const Cardinal n : {cible, groupe, sousPartie}) {
    const TypeService avant = Service(n);
    EXPECT_EQ(S->AffecterRattachement(n, cible).Get(), nullptr);
    EXPECT_EQ(Champs(Service(n)), Champs(avant));
  }
  EXPECT_EQ(C.Base->XiSousMatiere()->NumerosArticles().size(), 1u);
  EXPECT_THROW(core::IgnorerResultat(S->AffecterRattachement(cible, cible + 40), u"it raises"),
               objectdb::EExceptionArticleInexistant);
}

TEST_F(ServicesEnseignement, AttachingToAServiceWithoutSubSubjectsMovesItsAssignmentsToANewOne) {
  const Cardinal cible = NouveauService(Classe, 0);
  const Cardinal physique = NouvelleMatiere(u"Physique");
  const Cardinal groupe = NouveauService(0, Groupe, 0, physique);
  const Cardinal partie = NouveauService(Classe, Groupe, groupe, physique);
  std::vector<std::tuple<Cardinal, Cardinal, bool, bool>> deplacements;
  CrochetsService().DeplacerDevoirsDuService = [&](TServiceService&, Cardinal a, Cardinal b, bool d, bool p) {
    deplacements.emplace_back(a, b, d, p);
  };
  EXPECT_EQ(S->AffecterRattachement(partie, cible).Get(), nullptr);
  EXPECT_EQ(Service(partie).IdentServiceRattachement, Service(cible).Ident);
  const Cardinal homonyme =
      C.Base->XiSousMatiere()->TrouverNumeroDeMatiereMereEtLibelle(Matiere, u"Mathématiques", false);
  ASSERT_NE(homonyme, 0u);
  ASSERT_EQ(deplacements.size(), 1u);
  const auto [source, sousService, dedoublonnage, cloturee] = deplacements[0];
  EXPECT_EQ(source, cible);
  EXPECT_EQ(Service(sousService).NumeroMatiere, homonyme);
  EXPECT_EQ(Service(sousService).IdentServicePere, Service(cible).Ident);
  EXPECT_FALSE(dedoublonnage || cloturee);
  // Once it has one, the next attachment creates nothing; 0 detaches.
  const Cardinal avant = NombreServices();
  ASSERT_TRUE(core::essai::SansErreur(S->AffecterRattachement(partie, cible)));
  EXPECT_EQ(NombreServices(), avant);
  ASSERT_TRUE(core::essai::SansErreur(S->AffecterRattachement(partie, 0)));
  EXPECT_EQ(Service(partie).IdentServiceRattachement, 0u);
  EXPECT_EQ(deplacements.size(), 1u);
}

TEST_F(ServicesEnseignement, AnExistingSubSubjectOfTheSameNameIsTakenWhenItsCreationFails) {
  const Cardinal cible = NouveauService(Classe, 0);
  const Cardinal homonyme = Ligne(C.Base->XiSousMatiere(), [&](as::TypeSousMatiere& s) {
    s.NumeroMatiereMere = Matiere;
    s.Libelle = u"Mathématiques";
  });
  const Cardinal physique = NouvelleMatiere(u"Physique");
  const Cardinal partie = NouveauService(Classe, Groupe, NouveauService(0, Groupe, 0, physique), physique);
  ASSERT_TRUE(core::essai::SansErreur(S->AffecterRattachement(partie, cible)));
  Cardinal trouve = 0;
  EXPECT_TRUE(C.Base->XiService()->TrouverNumeroSousService(0, homonyme, Classe, 0, Professeur, trouve));
  EXPECT_EQ(Service(partie).IdentServiceRattachement, Service(cible).Ident);
}

// --- deletion

TEST_F(ServicesEnseignement, ASubjectServiceGoesWithEverythingGradedInIt) {
  const Cardinal n = NouveauService(Classe, 0);
  const Cardinal fils = NouveauSousService(n, Sous);
  const Cardinal physique = NouvelleMatiere(u"Physique");
  const Cardinal partie = NouveauService(Classe, Groupe, NouveauService(0, Groupe, 0, physique), physique);
  ASSERT_TRUE(core::essai::SansErreur(S->AffecterRattachement(partie, n)));
  const Cardinal devoir = NouveauDevoir(n);
  const Cardinal lien = Ligne(C.Base->XiRelationDevoirService(), [&](as::TypeRelationDevoirService& r) {
    r.NumeroDevoir = devoir;
    r.NumeroService = n;
    r.NumeroPeriodeNotationPrincipale = 1;
  });
  const Cardinal appreciation = Ligne(C.Base->XiAppreciation(), [&](as::TypeAppreciation& a) { a.NumeroService = n; });
  const Cardinal periode = Ligne(C.Base->XiRelationPeriodeNotationService(),
                                 [&](as::TypeRelationPeriodeNotationService& r) { r.NumeroService = n; });
  std::vector<std::string> nettoyages;
  CrochetsService().NettoyerRelationProfMetaMatiere = [&](TServiceService&, const TypeService& s) {
    nettoyages.push_back("prof " + Nombre(s.Ident) + (C.Base->XiService()->Existe(n) ? " present" : ""));
  };
  CrochetsService().NettoyerRelationNiveauMetaMatiere = [&](TServiceService&, const TypeService& s) {
    nettoyages.push_back("niveau " + Nombre(s.Ident));
  };
  const Cardinal evaluation = Ligne(C.Base->XiEvaluation(), [&](as::TypeEvaluation& e) { e.NumeroService = n; });
  const Cardinal validation =
      Ligne(C.Base->XiRelationElevePilierDeCompetence(), [&](as::TypeRelationElevePilierDeCompetence& v) { v.NumeroService = n; });
  // Another service's validation stays.
  const Cardinal autre = Ligne(C.Base->XiRelationElevePilierDeCompetence(),
                               [&](as::TypeRelationElevePilierDeCompetence& v) { v.NumeroService = partie; });
  const Cardinal ident = Service(n).Ident, identFils = Service(fils).Ident;
  EXPECT_EQ(S->Supprimer(n).Get(), nullptr);
  EXPECT_FALSE(C.Base->XiService()->Existe(n));
  EXPECT_FALSE(C.Base->XiService()->Existe(fils));
  EXPECT_EQ(Service(partie).IdentServiceRattachement, 0u);
  EXPECT_TRUE(C.Base->XiRelationElevePilierDeCompetence()->Existe(autre));
  EXPECT_EQ(Faux.Journal, (std::vector<std::string>{
                              "RelationDevoirService.Supprimer(" + Nombre(lien) + ")",
                              "Appreciation.SupprimerTableau([" + Nombre(appreciation) + "],_)",
                              "Devoir.SupprimerTableau([" + Nombre(devoir) + "],_)",
                              "RelationPeriodeNotationService.Supprimer(" + Nombre(periode) + ")",
                              "Evaluation.SupprimerTableau([" + Nombre(evaluation) + "],_)",
                              "RelationElevePilierDeCompetence.SupprimerTableau([" + Nombre(validation) + "],_)",
                          }));
  // The sub-subject service's own deletion runs them first.
  const std::string f = Nombre(identFils);
  EXPECT_EQ(nettoyages, (std::vector<std::string>{"prof " + f + " present", "niveau " + f,
                                                  "prof " + Nombre(ident) + " present", "niveau " + Nombre(ident)}));
}

TEST_F(ServicesEnseignement, AnyFailureInTheDeletionRollsAllBack) {
  for (const std::string refus : {"Supprimer", "SupprimerTableau"}) {
    const Cardinal n = NouveauService(Classe, 0, 0, NouvelleMatiere(Texte(refus)));
    const Cardinal fils = NouveauSousService(n, Sous, NouveauProfesseur());
    const Cardinal physique = NouvelleMatiere(u"Physique" + Texte(refus));
    const Cardinal partie = NouveauService(Classe, Groupe, NouveauService(0, Groupe, 0, physique), physique);
    ASSERT_TRUE(core::essai::SansErreur(S->AffecterRattachement(partie, n)));
    NouveauDevoir(n);
    Ligne(C.Base->XiRelationPeriodeNotationService(),
          [&](as::TypeRelationPeriodeNotationService& r) { r.NumeroService = n; });
    // The period rows go one by one, the assignments by array.
    Refus = refus;
    EXPECT_THROW(core::IgnorerResultat(S->Supprimer(n), u"it raises"), core::EResultat) << refus;
    Refus.clear();
    EXPECT_TRUE(C.Base->XiService()->Existe(n));
    EXPECT_TRUE(C.Base->XiService()->Existe(fils));
    EXPECT_EQ(Service(partie).IdentServiceRattachement, Service(n).Ident);
  }
  // A missing service: nothing happens.
  EXPECT_THROW(core::IgnorerResultat(S->Supprimer(999), u"it raises"), objectdb::EExceptionArticleInexistant);
}

TEST_F(ServicesEnseignement, WithNothingHangingOnItTheDeletionCallsNoOtherService) {
  const Cardinal n = NouveauService(Classe, 0);
  EXPECT_EQ(S->Supprimer(n).Get(), nullptr);
  EXPECT_FALSE(C.Base->XiService()->Existe(n));
  EXPECT_TRUE(Faux.Journal.empty());
}

TEST_F(ServicesEnseignement, AGroupServiceTakesItsPartsAndOnlyAWholeServiceItsAssignments) {
  const Cardinal groupe = NouveauService(0, Groupe);
  const Cardinal partie = NouveauService(Classe, Groupe, groupe);
  const Cardinal sousGroupe = NouveauSousService(groupe, Sous);
  const Cardinal sousPartie = NouveauSousService(sousGroupe, Sous, 0, Classe);
  // The group service's assignment, linked to the part: the part takes the
  // link only, the group service the assignment.
  const Cardinal devoir = NouveauDevoir(groupe);
  const Cardinal lien = Ligne(C.Base->XiRelationDevoirService(), [&](as::TypeRelationDevoirService& r) {
    r.NumeroDevoir = devoir;
    r.NumeroService = partie;
    r.NumeroPeriodeNotationPrincipale = 1;
  });
  EXPECT_EQ(S->Supprimer(partie).Get(), nullptr);
  EXPECT_EQ(Faux.Journal, std::vector<std::string>{"RelationDevoirService.Supprimer(" + Nombre(lien) + ")"});
  EXPECT_TRUE(C.Base->XiDevoir()->Existe(devoir));
  const Cardinal partie2 = NouveauService(Classe, Groupe, groupe);
  EXPECT_EQ(S->Supprimer(groupe).Get(), nullptr);
  for (const Cardinal n : {groupe, partie2, sousGroupe, sousPartie}) EXPECT_FALSE(C.Base->XiService()->Existe(n)) << n;
  EXPECT_EQ(Faux.Appels("Devoir."), std::vector<std::string>{"Devoir.SupprimerTableau([" + Nombre(devoir) + "],_)"});
}

TEST_F(ServicesEnseignement, ASubSubjectServiceHasItsParentLookedAtAgain) {
  const Cardinal n = NouveauService(Classe, 0);
  const Cardinal fils = NouveauSousService(n, Sous);
  const Cardinal groupe = NouveauService(0, Groupe);
  const Cardinal sousPartie = NouveauSousService(NouveauService(Classe, Groupe, groupe), Sous);
  std::vector<Cardinal> peres;
  CrochetsService().ReexaminerServicePere = [&](TServiceService&, Cardinal p) { peres.push_back(p); };
  ASSERT_TRUE(core::essai::SansErreur(S->Supprimer(fils)));
  ASSERT_TRUE(core::essai::SansErreur(S->Supprimer(sousPartie)));
  ASSERT_TRUE(core::essai::SansErreur(S->Supprimer(n)));
  EXPECT_EQ(peres, std::vector<Cardinal>{n});
}

TEST_F(ServicesEnseignement, ARowAnEarlierElementTookCountsAsDeletedButAMissingNumberFails) {
  const Cardinal n = NouveauService(Classe, 0);
  const Cardinal fils = NouveauSousService(n, Sous);
  EXPECT_EQ(S->SupprimerTableau({n, fils}, TOption::OOT_AnnulerSiErreur).Get(), nullptr);
  EXPECT_FALSE(C.Base->XiService()->Existe(fils));
  EXPECT_THROW(core::IgnorerResultat(S->SupprimerTableau({fils}, TOption::OOT_AnnulerSiErreur), u"it raises"),
               core::EResultat);
}

TEST_F(ServicesEnseignement, TheArrayDeletionGoesOnOrStopsAsAsked) {
  const Cardinal a = NouveauService(Classe, 0), b = NouveauService(0, Groupe);
  EXPECT_EQ(S->SupprimerTableau({}, TOption::OOT_AnnulerSiErreur).Get(), nullptr);
  const auto r = S->SupprimerTableau({a, 400, b}, TOption::OOT_ContinuerSiErreur);
  ASSERT_NE(r.Get(), nullptr);
  EXPECT_TRUE(r->EstUneErreur());
  EXPECT_FALSE(C.Base->XiService()->Existe(a));
  EXPECT_FALSE(C.Base->XiService()->Existe(b));
}

// --- hand-overs

TEST_F(ServicesEnseignement, TheGeneralCoefficientGoesToTheBusinessObjectOnAStandardOrUserPeriod) {
  const Cardinal n = NouveauService(Classe, 0);
  const Cardinal fils = NouveauSousService(n, Sous);
  const Cardinal utilisateur = Ligne(C.Base->XiPeriodeNotation(), [](as::TypePeriodeNotation& p) {
    p.Libelle = u"Stage";
    p.Modifiable = true;
  });
  const Cardinal trimestre1 = C.Base->XiPeriodeNotation()->GetPeriodeStd(model::shared::TypeGenrePeriodeNotation::pnTrimestre1);
  const Cardinal annee = C.Base->XiPeriodeNotation()->GetPeriodeStd(model::shared::TypeGenrePeriodeNotation::pnAnnuelle);
  std::vector<std::tuple<Cardinal, core::Word, Cardinal>> matieres;
  std::vector<std::tuple<Cardinal, core::Word, Cardinal, mc::TypeChoixNotation>> autres;
  CrochetsService().AffecterCoefficientGeneralAuServiceNumero = [&](TServiceService&, Cardinal s, core::Word c,
                                                                    Cardinal p) { matieres.emplace_back(s, c, p); };
  CrochetsService().AffecterCoefficientGeneralSelonChoixNotation =
      [&](TServiceService&, Cardinal s, core::Word c, Cardinal p, mc::TypeChoixNotation x) {
        autres.emplace_back(s, c, p, x);
      };
  const auto choix = static_cast<mc::TypeChoixNotation>(4);  // by period
  ASSERT_TRUE(core::essai::SansErreur(S->ModifierCoefficientGeneral(n, 512, 0, choix)));
  ASSERT_TRUE(core::essai::SansErreur(S->ModifierCoefficientGeneral(n, 512, annee, choix)));
  ASSERT_TRUE(core::essai::SansErreur(S->ModifierCoefficientGeneral(n, 768, utilisateur, choix)));
  ASSERT_TRUE(core::essai::SansErreur(S->ModifierCoefficientGeneral(fils, 128, utilisateur, choix)));
  EXPECT_EQ(matieres, (std::vector<std::tuple<Cardinal, core::Word, Cardinal>>{
                          {n, 512, trimestre1}, {n, 512, trimestre1}, {n, 768, utilisateur}}));
  EXPECT_EQ(autres, (std::vector<std::tuple<Cardinal, core::Word, Cardinal, mc::TypeChoixNotation>>{
                        {fils, 128, utilisateur, choix}}));
  EXPECT_THROW(core::IgnorerResultat(S->ModifierCoefficientGeneral(n, 512, utilisateur + 30, choix), u"it raises"),
               objectdb::EExceptionArticleInexistant);
  EXPECT_THROW(core::IgnorerResultat(S->ModifierCoefficientGeneral(n + 30, 512, 0, choix), u"it raises"),
               objectdb::EExceptionArticleInexistant);
  const auto r = S->ModifierCoefficientGeneralTableau({n, fils}, 300, utilisateur, choix, TOption::OOT_AnnulerSiErreur);
  EXPECT_EQ(r.Get(), nullptr);
  EXPECT_EQ(matieres.size(), 4u);
  EXPECT_EQ(autres.size(), 2u);
}

TEST_F(ServicesEnseignement, TheDefaultSettingsReachOnlyTheServicesNotPersonalised) {
  const Cardinal libre = NouveauService(Classe, 0), personnalise = NouveauService(0, Groupe);
  ASSERT_TRUE(core::essai::SansErreur(S->ModifierEstPersonnalise(personnalise, true)));
  for (const Cardinal n : {libre, personnalise})
    ASSERT_TRUE(core::essai::SansErreur(S->ModifierAppreciationParSousService(n, false)));
  auto parametres = C.Base->ParametresConfiguration()->ParametresServiceParDefaut();
  parametres.AppreciationParSousService = true;
  C.Base->ParametresConfiguration()->SetParametresServiceParDefaut(parametres);
  EXPECT_EQ(S->ModifierParametrageParDefautDesNonPersonnalises().Get(), nullptr);
  EXPECT_TRUE(Service(libre).AppreciationParSousService);
  EXPECT_FALSE(Service(personnalise).AppreciationParSousService);
}

TEST_F(ServicesEnseignement, TheReportCardSettingsOfAClassGoToTheBusinessObject) {
  std::vector<std::pair<Cardinal, core::TCardinalDynArray>> copies;
  CrochetsService().AppliquerOrdreReleveDeLaClasse = [&](TServiceService&, Cardinal c, const core::TCardinalDynArray& t) {
    copies.emplace_back(c, t);
  };
  EXPECT_THROW(
      core::IgnorerResultat(S->AppliquerParametrageReleveDeLaClasseNumeroAuTableauDeClasses(Classe + 30, {Classe}),
                            u"it raises"),
      objectdb::EExceptionArticleInexistant);
  EXPECT_TRUE(copies.empty());
  ASSERT_TRUE(core::essai::SansErreur(
      S->AppliquerParametrageReleveDeLaClasseNumeroAuTableauDeClasses(Classe, {Classe + 1, Classe + 2})));
  ASSERT_TRUE(core::essai::SansErreur(S->AppliquerParametrageReleveDeLaClasseNumeroAuTableauDeClasses(0, {Classe})));
  EXPECT_EQ(copies, (std::vector<std::pair<Cardinal, core::TCardinalDynArray>>{{Classe, {Classe + 1, Classe + 2}},
                                                                               {0, {Classe}}}));
}

}  // namespace
}  // namespace services::product::essai::impl_service_vlq_service_test

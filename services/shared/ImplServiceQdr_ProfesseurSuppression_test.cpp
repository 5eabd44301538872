// The deletion of teachers: the rows of the product base that name a
// teacher, the history handed to a past-year teacher and taken back by a
// teacher of the same names, the owned rows and logins destroyed, and the
// whole deletion rolled back on any failure.
#include <gmock/gmock.h>

#include "model/assessment/TableVlq_Classe.h"
#include "model/assessment/TableVlq_Historique.h"
#include "model/assessment/TableVlq_RelationCoursRessource.h"
#include "model/assessment/TableVlq_Service.h"
#include "model/shared/TableQdr_Authentifiant.h"
#include "model/shared/TableQdr_AutorisationProfesseur.h"
#include "model/shared/TableQdr_Civilite.h"
#include "model/shared/TableQdr_ContraintesProfesseur.h"
#include "model/shared/TableQdr_Coordonnees.h"
#include "model/shared/TableQdr_Matiere.h"
#include "model/shared/TableQdr_ProfesseurHistorique.h"
#include "model/shared/TableQdr_Statut.h"
#include "objectdb/ResultatOperationTableau.h"
#include "services/shared/EssaiPersonnes_test.h"
#include "services/shared/ImplServiceQdr_Professeur.h"
#include "services/shared/LignesContratsQdr.h"

namespace services::shared::essai::impl_service_qdr_professeur_suppression_test {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::Not;
namespace as = model::assessment;
using GP = as::TypeGenreProfesseurHistorique;
using OOT = objectdb::TypeOptionOperationTableau;

class TSuppressionProfesseurs : public TEssaiPersonnes {
 protected:
  TSuppressionProfesseurs() {
    Persister(Net, Base.get(), Base->XiProfesseur(), u"Professeur");
    Persister(Net, Base.get(), Base->XiContraintesProfesseur(), u"ContraintesProfesseur");
    Persister(Net, Base.get(), Base->XiCivilite(), u"Civilite");
    Persister(Net, Base.get(), Base->XiStatut(), u"Statut");
    Persister(Net, Base.get(), Base->XiMatiere(), u"Matiere");
    Ligne(Base->XiStatut(), [](sh::TypeStatut& x) { x.OrigineCreation = sh::TypeOrigineCreationStatutProfesseur::OCST_Pre_Definitif; });
    Ligne(Base->XiAutorisationProfesseur(), [](sh::TypeAutorisationProfesseur& x) {
      x.OrigineCreation = sh::TypeOrigineCreationAutorisationProfesseur::OCAPr_Pre_Profil1;
    });
    Base->XiMatiere()->SetNumeroArticleVide(Ligne(Base->XiMatiere(), [](sh::TypeMatiere&) {}));
    Faux.Recenser<mc::IServicePhotos>();
    Faux.Recenser<mc::IServiceLettreEnvoyeeQdr>();
    Faux.Recenser<mc::IServiceSMSEnvoyeQdr>();
    // The two history services, as theirs would: rows created, moved, deleted.
    Faux.Recenser<mc::IServiceProfesseurHistorique>().Reaction = [this](const std::string& AOp, void* const* A) {
      auto& t = *Base->XiProfesseurHistorique();
      if (AOp == "Creer") {
        sh::TypeProfesseurHistorique p;
        t.InitialiserArticle(p);
        p.Nom = *static_cast<const String*>(A[1]);
        p.Prenom = *static_cast<const String*>(A[2]);
        p.NumeroCivilite = *static_cast<const Cardinal*>(A[3]);
        *static_cast<Cardinal*>(A[4]) = t.CreerCS(p);
      }
      if (AOp == "Supprimer") t.DetruireCS(*static_cast<const Cardinal*>(A[1]));
    };
    Faux.Recenser<mc::IServiceHistorique>().Reaction = [this](const std::string& AOp, void* const* A) {
      if (AOp != "ModifierNumeroProfesseur") return;
      auto& t = *Base->XiHistorique();
      const Cardinal n = *static_cast<const Cardinal*>(A[1]);
      auto h = t.Get(n);
      h.GenreProfesseurHistorique = static_cast<GP>(*static_cast<const core::Byte*>(A[2]));
      h.NumeroProfesseur = *static_cast<const Cardinal*>(A[3]);
      t.ModifierCS(n, h);
    };
    Profs = CreerService<TServiceProfesseur>(&Liste, Base.get(), &Net).Get();
  }

  // A teacher with his constraints, three logins, a CAS login and a contact row.
  Cardinal Complet(const String& ANom = u"Dupont", const String& APrenom = u"Jean") {
    Cardinal n = 0;
    Profs->Creer(ANom, APrenom, n);
    auto p = Base->XiProfesseur()->Get(n);
    p.NumeroAuthentifiantCAS = Login(ANom + u".cas", sh::TypeGenreConnexion::GConnex_PersonnelProfs,
                                     sh::TypeGenreAuthentifiant::GAut_CAS);
    p.NumeroCoordonnees = Contact();
    p.NumeroCivilite = Civilite;
    Base->XiProfesseur()->ModifierCS(n, p);
    return n;
  }
  std::vector<Cardinal> Possedes(Cardinal n) {
    const auto p = Base->XiProfesseur()->Get(n);
    return {p.NumeroContraintes, p.NumeroCoordonnees, p.NumeroAuthentifiant, p.NumeroAuthentifiantCAS,
            p.NumeroAuthentifiantENT, p.NumeroAuthentifiantBrisquet};
  }
  void ExistentTous(const std::vector<Cardinal>& APossedes, bool AExistent) {
    EXPECT_EQ(Base->XiContraintesProfesseur()->Existe(APossedes[0]), AExistent);
    EXPECT_EQ(Base->XiCoordonnees()->Existe(APossedes[1]), AExistent);
    for (size_t k = 2; k < APossedes.size(); ++k) EXPECT_EQ(Base->XiAuthentifiant()->Existe(APossedes[k]), AExistent) << k;
  }
  // Each row of a year of its own, so that none shares the unique index's keys.
  Cardinal Historique(GP AGenre, Cardinal AProfesseur) {
    const Cardinal annee = ++FAnnee;
    return Ligne(Base->XiHistorique(), [&](as::TypeHistorique& h) {
      h.Annee = annee;
      h.GenreProfesseurHistorique = AGenre;
      h.NumeroProfesseur = AProfesseur;
    });
  }
  Cardinal Ancien(const String& ANom, const String& APrenom) {
    return Ligne(Base->XiProfesseurHistorique(), [&](sh::TypeProfesseurHistorique& p) {
      p.Nom = ANom;
      p.Prenom = APrenom;
    });
  }
  as::TypeHistorique H(Cardinal n) { return Base->XiHistorique()->Get(n); }
  Cardinal FAnnee = 2000;
  bool AppelDe(const std::string& APrefixe) const {
    for (const std::string& a : Faux.Journal)
      if (a.rfind(APrefixe, 0) == 0) return true;
    return false;
  }

  Cardinal Civilite = Ligne(Base->XiCivilite(), [](sh::TypeCivilite&) {});
  TServiceProfesseur* Profs = nullptr;
};

TEST_F(TSuppressionProfesseurs, ATeacherNamedInHistoryLeavesItToOnePastYearTeacherAndKeepsNoLogin) {
  const Cardinal n = Complet(u"Dupont", u"Jean"), autre = Complet(u"Martin", u"Luc");
  const Cardinal h1 = Historique(GP::PH_Professeur, n), h2 = Historique(GP::PH_Professeur, n);
  const Cardinal h3 = Historique(GP::PH_Professeur, autre);
  const auto possedes = Possedes(n);
  Faux.Journal.clear();
  Profs->Supprimer(n);
  EXPECT_FALSE(Base->XiProfesseur()->Existe(n));
  ExistentTous(possedes, false);
  ExistentTous(Possedes(autre), true);
  auto& anciens = *Base->XiProfesseurHistorique();
  ASSERT_EQ(anciens.NombreArticles(), 1);
  const Cardinal p = anciens.NumerosArticles()[0];
  EXPECT_EQ(String(anciens.Get(p).Nom), u"Dupont");
  EXPECT_EQ(String(anciens.Get(p).Prenom), u"Jean");
  EXPECT_EQ(anciens.Get(p).NumeroCivilite, Civilite);
  for (const Cardinal h : {h1, h2}) {
    EXPECT_EQ(H(h).GenreProfesseurHistorique, GP::PH_ProfesseurHistorique);
    EXPECT_EQ(H(h).NumeroProfesseur, p);
  }
  EXPECT_EQ(H(h3).NumeroProfesseur, autre);
  EXPECT_EQ(H(h3).GenreProfesseurHistorique, GP::PH_Professeur);
  // Letters and SMS forget him; his photo goes.
  // (the fakes' journal writes only row-number arguments, which these are not)
  EXPECT_THAT(Faux.Journal, Contains("Photos.SupprimerPhoto(_,_)"));
  EXPECT_THAT(Faux.Journal, Contains("LettreEnvoyeeQdr.GererSuppressionCibleOuDestinataire(_,_)"));
  EXPECT_THAT(Faux.Journal, Contains("SMSEnvoyeQdr.GererSuppressionCibleOuDestinataire(_,_)"));
  EXPECT_FALSE(Net.EnTransaction());
}

TEST_F(TSuppressionProfesseurs, ATeacherWithoutHistoryLeavesNoPastYearTeacher) {
  const Cardinal n = Complet();
  Historique(GP::PH_ProfesseurHistorique, Ancien(u"AUTRE", u"Paul"));
  Faux.Journal.clear();
  Profs->Supprimer(n);
  EXPECT_FALSE(Base->XiProfesseur()->Existe(n));
  EXPECT_EQ(Base->XiProfesseurHistorique()->NombreArticles(), 1);
  EXPECT_FALSE(AppelDe("ProfesseurHistorique.")) << "no history, no past-year teacher";
  EXPECT_FALSE(AppelDe("Historique."));
}

TEST_F(TSuppressionProfesseurs, ThePrincipalTeacherOfAClassLeavesItWithNone) {
  const Cardinal n = Complet();
  const Cardinal c = Ligne(Base->XiClasse(), [&](as::TypeClasse& x) {
    x.Nom = u"4B";
    x.NumeroProfPrincipal = n;
    x.NumeroProfPrincipal2 = n;
  });
  Faux.Recenser<mc::IServiceClasse>().Reaction = [this](const std::string& AOp, void* const* A) {
    auto& t = *Base->XiClasse();
    const Cardinal k = *static_cast<const Cardinal*>(A[1]);
    auto x = t.Get(k);
    if (AOp == "ModifierProfPrincipal") x.NumeroProfPrincipal = *static_cast<const Cardinal*>(A[2]);
    if (AOp == "ModifierProfPrincipal2") x.NumeroProfPrincipal2 = *static_cast<const Cardinal*>(A[2]);
    t.ModifierCS(k, x);
  };
  Profs->Supprimer(n);
  EXPECT_EQ(Base->XiClasse()->Get(c).NumeroProfPrincipal, 0u);
  EXPECT_EQ(Base->XiClasse()->Get(c).NumeroProfPrincipal2, 0u);
  EXPECT_FALSE(Base->XiProfesseur()->Existe(n));
}

TEST_F(TSuppressionProfesseurs, ATeacherWhoseServicesCannotAllGoFailsAtTheEndAndNothingChanges) {
  const Cardinal n = Complet();
  const Cardinal c = Ligne(Base->XiClasse(), [&](as::TypeClasse& x) {
    x.Nom = u"4B";
    x.NumeroProfPrincipal = n;
  });
  const Cardinal service = Ligne(Base->XiService(), [&](as::TypeService& s) { s.NumeroProfesseur = n; });
  const Cardinal h = Historique(GP::PH_Professeur, n);
  // The class is changed, the service is not deleted (the call goes on past it).
  Faux.Recenser<mc::IServiceService>();
  Faux.Recenser<mc::IServiceClasse>().Reaction = [this](const std::string&, void* const* A) {
    auto& t = *Base->XiClasse();
    const Cardinal k = *static_cast<const Cardinal*>(A[1]);
    auto x = t.Get(k);
    x.NumeroProfPrincipal = 0;
    t.ModifierCS(k, x);
  };
  const auto possedes = Possedes(n);
  EXPECT_NE(Message([&] { Profs->Supprimer(n); }), "no exception");
  EXPECT_THAT(Faux.Journal, Contains("Service.SupprimerTableau([" + std::to_string(service) + "],_)"));
  EXPECT_TRUE(Base->XiProfesseur()->Existe(n));
  ExistentTous(possedes, true);
  EXPECT_EQ(Base->XiClasse()->Get(c).NumeroProfPrincipal, n);
  EXPECT_EQ(H(h).NumeroProfesseur, n);
  EXPECT_EQ(H(h).GenreProfesseurHistorique, GP::PH_Professeur);
  EXPECT_EQ(Base->XiProfesseurHistorique()->NombreArticles(), 0);
  EXPECT_FALSE(Net.EnTransaction());
}

TEST_F(TSuppressionProfesseurs, ARowWhoseServiceIsMissingStopsTheDeletionAndNothingChanges) {
  const Cardinal n = Complet();
  Ligne(Base->XiRelationCoursRessource(), [&](as::TypeRelationCoursRessource& r) { r.NumeroProfesseur = n; });
  const auto possedes = Possedes(n);
  EXPECT_THAT(Message([&] { Profs->Supprimer(n); }), HasSubstr("Service non recensé"));
  EXPECT_TRUE(Base->XiProfesseur()->Existe(n));
  ExistentTous(possedes, true);
}

TEST_F(TSuppressionProfesseurs, DeletingEveryTeacherListsTheBuiltInOnesAsFailed) {
  const Cardinal vide = Complet(u"VIDE", u""), nd = Complet(u"NON DESIGNE", u"");
  Base->XiProfesseur()->SetNumeroArticleVide(vide);
  Base->XiProfesseur()->SetNumeroProfesseurNonDesigne(nd);
  const Cardinal a = Complet(u"A", u"A"), b = Complet(u"B", u"B");
  const TRef<core::IResultat> r = Profs->SupprimerTous(OOT::OOT_ContinuerSiErreur);
  EXPECT_FALSE(Base->XiProfesseur()->Existe(a));
  EXPECT_FALSE(Base->XiProfesseur()->Existe(b));
  EXPECT_TRUE(Base->XiProfesseur()->Existe(vide));
  EXPECT_TRUE(Base->XiProfesseur()->Existe(nd));
  ASSERT_TRUE(r);
  auto* partiel = dynamic_cast<TResultatBaseSuppressionTableauPartielle*>(r.Get());
  ASSERT_NE(partiel, nullptr);
  EXPECT_EQ(partiel->GetEchecs(), (std::vector<Cardinal>{vide, nd}));
}

TEST_F(TSuppressionProfesseurs, AMissingTeacherAndTheBuiltInOnesAreRefusedBeforeAnyChange) {
  const Cardinal vide = Complet(u"VIDE", u"");
  Base->XiProfesseur()->SetNumeroArticleVide(vide);
  Faux.Journal.clear();
  EXPECT_NE(Message([&] { Profs->Supprimer(999); }), "no exception");
  EXPECT_EQ(Message([&] { Profs->Supprimer(vide); }), "Le traitement n'est pas autorisé sur un article par défaut");
  EXPECT_TRUE(Faux.Journal.empty());
  const TRef<core::IResultat> r = Profs->SupprimerTableau({vide, 999}, OOT::OOT_ContinuerSiErreur);
  auto* partiel = dynamic_cast<TResultatBaseSuppressionTableauPartielle*>(r.Get());
  ASSERT_NE(partiel, nullptr);
  EXPECT_EQ(partiel->GetEchecs(), (std::vector<Cardinal>{vide, 999}));
}

// The history of a past-year teacher goes back to a teacher of his names,
// case and accents ignored, whether the teacher is created or renamed.
struct TCasRattachement {
  const char* Cas;
  const char16_t* Nom;
  const char16_t* Prenom;
  bool Rattache;
};

TEST_F(TSuppressionProfesseurs, ATeacherOfTheSameNamesTakesThePastYearHistoryBack) {
  const TCasRattachement cas[] = {
      {"same names, case and accents aside", u"Dupont", u"Helene", true},
      {"another letter", u"Dupond", u"Helene", false},
      {"another first name", u"Dupont", u"Helen", false},
  };
  using TVoie = std::function<Cardinal(const String&, const String&)>;
  const std::pair<const char*, TVoie> voies[] = {
      {"Creer", [this](const String& ANom, const String& APrenom) {
         Cardinal n = 0;
         Profs->Creer(ANom, APrenom, n);
         return n;
       }},
      {"ModifierNom", [this](const String& ANom, const String& APrenom) {
         Cardinal n = 0;
         Profs->Creer(u"PROVISOIRE", APrenom, n);
         Profs->ModifierNom(n, ANom);
         return n;
       }},
      {"ModifierPrenom", [this](const String& ANom, const String& APrenom) {
         Cardinal n = 0;
         Profs->Creer(ANom, u"Provisoire", n);
         Profs->ModifierPrenom(n, APrenom);
         return n;
       }},
  };
  for (const auto& [voie, creer] : voies)
    for (const TCasRattachement& c : cas) {
      SCOPED_TRACE(std::string(voie) + ": " + c.Cas);
      const Cardinal ancien = Ancien(u"DUPONT", u"Hélène");
      const Cardinal h1 = Historique(GP::PH_ProfesseurHistorique, ancien), h2 = Historique(GP::PH_ProfesseurHistorique, ancien);
      const Cardinal n = creer(c.Nom, c.Prenom);
      EXPECT_EQ(Base->XiProfesseurHistorique()->Existe(ancien), !c.Rattache);
      for (const Cardinal h : {h1, h2}) {
        EXPECT_EQ(H(h).GenreProfesseurHistorique, c.Rattache ? GP::PH_Professeur : GP::PH_ProfesseurHistorique);
        EXPECT_EQ(H(h).NumeroProfesseur, c.Rattache ? n : ancien);
        Base->XiHistorique()->DetruireCS(h);
      }
      if (Base->XiProfesseurHistorique()->Existe(ancien)) Base->XiProfesseurHistorique()->DetruireCS(ancien);
      Profs->Supprimer(n);
    }
}

TEST_F(TSuppressionProfesseurs, DeletedThenCreatedAgainTheTeacherGetsHisHistoryBack) {
  const Cardinal n = Complet(u"DUPONT", u"Hélène");
  const Cardinal h = Historique(GP::PH_Professeur, n);
  Profs->Supprimer(n);
  ASSERT_EQ(H(h).GenreProfesseurHistorique, GP::PH_ProfesseurHistorique);
  Cardinal nouveau = 0;
  Profs->Creer(u"Dupont", u"Helene", nouveau);
  EXPECT_EQ(H(h).GenreProfesseurHistorique, GP::PH_Professeur);
  EXPECT_EQ(H(h).NumeroProfesseur, nouveau);
  EXPECT_EQ(Base->XiProfesseurHistorique()->NombreArticles(), 0);
}

TEST_F(TSuppressionProfesseurs, AModelUpdateTakesTheHistoryBackOnlyWhenAskedTo) {
  const Cardinal ancien = Ancien(u"DUPONT", u"Hélène");
  const Cardinal h = Historique(GP::PH_ProfesseurHistorique, ancien);
  Cardinal n = 0;
  Profs->Creer(u"X", u"Y", n);
  auto p = Base->XiProfesseur()->Get(n);
  p.Nom = u"Dupont";
  p.Prenom = u"Helene";
  Profs->ModifierSurModele(n, Contrat<mc::TypeProfesseur>(p), false);
  EXPECT_EQ(H(h).NumeroProfesseur, ancien);
  Profs->ModifierSurModele(n, Contrat<mc::TypeProfesseur>(p), true);
  EXPECT_EQ(H(h).NumeroProfesseur, n);
  EXPECT_EQ(H(h).GenreProfesseurHistorique, GP::PH_Professeur);
  EXPECT_FALSE(Base->XiProfesseurHistorique()->Existe(ancien));
}

}  // namespace
}  // namespace services::shared::essai::impl_service_qdr_professeur_suppression_test

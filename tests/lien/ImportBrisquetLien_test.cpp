// The teacher-base import end to end: the web server published against the
// simulated database server, a teacher base made from the server's school
// with one assignment's grades changed, handed to the simulated server's
// import service by a teacher logged in there under
// his own account; the server merges it in one transaction as that teacher's
// and its broadcast brings the changes into the web server's base.
#include <gtest/gtest.h>

#include <chrono>
#include <map>
#include <optional>

#include "basefiles/EssaiBaseBrisquet_test.h"
#include "business/assessment/VlqProfesseurCourant.h"
#include "compare/import/ImportBrisquet.h"
#include "compare/import/ServiceImportBrisquet.h"
#include "core/FluxSerialisable.h"
#include "formats/product/NetBaseVlq.h"
#include "model/assessment/TableVlq_Classe.h"
#include "model/assessment/TableVlq_Cours.h"
#include "model/assessment/TableVlq_Devoir.h"
#include "model/assessment/TableVlq_NoteDEleve.h"
#include "model/assessment/TableVlq_RelationCoursRessource.h"
#include "model/contracts/Contrats.h"
#include "model/queries/BaseXiVlq.h"
#include "model/queries/Requetes_Authentifiant.h"
#include "model/schoollife/TableVlq_CahierDeTexte.h"
#include "model/schoollife/TableVlq_TravailAFaire.h"
#include "model/shared/BaseXiUtilisateurs.h"
#include "model/shared/TableQdr_Professeur.h"
#include "objectdb/Interlocuteurs.h"
#include "objectdb/LigneNeuve.h"
#include "platform/ContexteProcessus.h"
#include "platform/Texte.h"
#include "serverlink/CleLien.h"
#include "serverlink/KxClientServeur.h"
#include "serverlink/ProxiesBaseCliente.h"
#include "services/product/RegistresServicesVlq.h"
#include "tests/lien/EssaiLien_test.h"
#include "tests/lien/ImportParLien_test.h"
#include "tools/serveurbd/ServeurBaseDonneesSimule.h"

namespace tests::lien::importbrisquetlien_test {
namespace {

namespace as = model::assessment;
namespace ci = compare::import;
using core::Cardinal;
using core::String;
using namespace std::chrono_literals;

class ImportBrisquetLien : public TEssaiLien, protected TImportParLien {
 protected:
  ImportBrisquetLien() : TEssaiLien("import_brisquet_") {}
  TBancLien& BancImport() override { return *FBanc; }
  using TReponse = TReponseImport;

  void Publier() {
    std::string erreur;
    ASSERT_TRUE(FBanc->DemarrerServeurWeb(erreur)) << erreur;
    // Published: the base received, checked and in edition.
    ASSERT_TRUE(FBanc->Pomper(
        [&] { return FBanc->Etat() == linkmanager::TypeEtatVelmareServeurHttp::EPS_EnEdition && FBanc->HttpDemarre(); }, 30s))
        << FBanc->Trace();
  }
  model::queries::TBaseXiVlq* XiWeb() const { return FBanc->BaseWeb() ? FBanc->BaseWeb()->BaseXiVlq() : nullptr; }

  // Every broadcast of the server was read by the web server.
  void AucunOrdreRefuse() const {
    const std::string trace = FBanc->Trace();
    EXPECT_EQ(trace.find("ordre du serveur refusé"), std::string::npos) << trace;
  }

  platform::ContexteProcessusRestaure FContexte;
  TInstallationImport FInstallation;
};

std::vector<String> NomsClasses(model::queries::TBaseXiVlq& ABase) {
  std::vector<String> noms;
  for (const Cardinal n : ABase.XiClasse()->NumerosArticles()) noms.push_back(ABase.XiClasse()->Get(n).Nom);
  return noms;
}

TEST_F(ImportBrisquetLien, TheServerAnswersWithItsCountersAndRefusesAnotherTeachersImport) {
  ASSERT_NO_FATAL_FAILURE(Publier());
  const auto flux = BaseBrisquet(nullptr);
  // The owner's import runs on the server as his: the counters come back,
  // and the teacher current before the order is current again after it.
  const Cardinal courant = business::assessment::GetNumeroProfesseurCourant();
  TReponse r = Importer(flux);
  EXPECT_EQ(business::assessment::GetNumeroProfesseurCourant(), courant);
  EXPECT_TRUE(r.Reussi);
  EXPECT_FALSE(r.R) << Arbre(r.R);
  ASSERT_TRUE(r.Infos);
  ci::TypeInfosFusionClient devoirs;
  r.Infos->GetInfoFusionClient(u"TXiDevoir", devoirs);
  EXPECT_EQ(devoirs.NombreDansBaseBrisquet, static_cast<core::Integer>(Prof.Base->Xi->XiDevoir()->NombreArticles()));
  // Another teacher, logged in under his own account, is refused there, and
  // nothing changes on either side.
  const auto professeurs = FBanc->Serveur().Base().GetTable<model::shared::TXiProfesseur>()->NumerosArticles();
  const Cardinal autre = professeurs.front() == Prof.Proprietaire ? professeurs[1] : professeurs.front();
  const auto serveurAvant = NomsClasses(FBanc->Serveur().Base());
  r = Importer(flux, autre);
  EXPECT_FALSE(r.Reussi);
  ASSERT_TRUE(r.R);
  ASSERT_EQ(r.R->NombreFils(), 1);
  EXPECT_EQ(r.R->Fils()[0]->GetMessage(), ci::kMessageImportRefuse);
  EXPECT_EQ(NomsClasses(FBanc->Serveur().Base()), serveurAvant);
  ASSERT_TRUE(XiWeb());
  EXPECT_EQ(NomsClasses(*XiWeb()), serveurAvant);
  AucunOrdreRefuse();
}

// The owner changed one grade of an assignment of his in the teacher
// edition: the server drops the assignment's open grades and links and makes
// them again from his copy; the web server receives the new grade under the
// Ident the server gave it.
TEST_F(ImportBrisquetLien, AnAssignmentsChangedGradesReachTheWebServerUnderTheSameIdent) {
  ASSERT_NO_FATAL_FAILURE(Publier());
  as::TypeNoteDEleve changee{};
  as::TypeDevoir devoir{};
  Cardinal notesDuDevoir = 0;
  auto& serveur = FBanc->Serveur().Base();
  const auto flux = BaseBrisquet([&](model::queries::TBaseXiVlq& B) {
    auto* notes = B.XiNoteDEleve();
    auto* devoirs = B.XiDevoir();
    // A grade of a real teacher's assignment, a teacher who can log in: he owns the base.
    Cardinal n = 0;
    for (const Cardinal c : notes->NumerosArticles()) {
      const Cardinal prof = B.XiService()->Get(devoirs->Get(notes->Get(c).NumeroDevoir).NumeroService).NumeroProfesseur;
      if (prof && B.XiProfesseur()->EstUnProfReel(prof) &&
          !core::LoginCrypteVersChaine(serveur.RequetesAuthentifiant()->GetLoginDeProfesseurNumero(prof)).empty()) {
        n = c;
        Prof.Proprietaire = prof;
        break;
      }
    }
    ASSERT_NE(n, 0u) << "no grade of a teacher with a login";
    B.ParametresPropriete()->SetProfesseurProprietaire(B.XiProfesseur()->NumeroEnIdent(Prof.Proprietaire));
    changee = notes->Get(n);
    devoir = devoirs->Get(changee.NumeroDevoir);
    devoir.ModificationClient = true;
    devoirs->ModifierArticle(changee.NumeroDevoir, devoir);
    for (const Cardinal c : notes->NumerosArticles()) notesDuDevoir += notes->Get(c).NumeroDevoir == changee.NumeroDevoir;
    changee.Note = changee.Note == 15 ? 12 : 15;
    notes->ModifierArticle(n, changee);
  });
  ASSERT_NE(Prof.Proprietaire, 0u);
  const TReponse r = Importer(flux);
  EXPECT_FALSE(r.R) << Arbre(r.R);
  EXPECT_TRUE(r.Reussi);
  ASSERT_TRUE(r.Infos);
  ci::TypeInfosFusionClient notes;
  r.Infos->GetInfoFusionClient(u"TXiNoteDEleve", notes);
  EXPECT_EQ(notes.NombreArticlesCrees, static_cast<core::Integer>(notesDuDevoir));
  EXPECT_EQ(notes.NombreArticlesSupprimes, static_cast<core::Integer>(notesDuDevoir));
  // On the server: the student's grade of the assignment made again (same
  // creation date) holds the new value, under a new Ident.
  Cardinal identNouvelle = 0;
  for (const Cardinal c : serveur.XiNoteDEleve()->NumerosArticles()) {
    const as::TypeNoteDEleve g = serveur.XiNoteDEleve()->Get(c);
    if (g.NumeroEleve == changee.NumeroEleve && serveur.XiDevoir()->Existe(g.NumeroDevoir) &&
        serveur.XiDevoir()->Get(g.NumeroDevoir).DateCreation == devoir.DateCreation) {
      EXPECT_EQ(g.Note, changee.Note);
      identNouvelle = g.Ident;
    }
  }
  ASSERT_NE(identNouvelle, 0u);
  EXPECT_NE(identNouvelle, changee.Ident);
  ASSERT_TRUE(FBanc->Pomper(
      [&] {
        auto* xi = XiWeb();
        if (!xi) return false;
        const Cardinal n = xi->XiNoteDEleve()->IdentEnNumero(identNouvelle);
        return n && xi->XiNoteDEleve()->Get(n).Note == changee.Note &&
               xi->XiNoteDEleve()->IdentEnNumero(changee.Ident) == 0;
      },
      10s)) << FBanc->Trace();
  AucunOrdreRefuse();
}

// Offline, the owner wrote a lesson for a week of one of his courses, with
// its homework: the server makes both on its own course, and the web server
// receives them on that course.
TEST_F(ImportBrisquetLien, ALessonWrittenOfflineReachesTheWebServerOnTheSchoolsCourse) {
  ASSERT_NO_FATAL_FAILURE(Publier());
  auto& serveur = FBanc->Serveur().Base();
  const String titre = u"Le\u00E7on \u00E9crite hors ligne", exercice = u"Exercice \u00E0 rendre";
  Cardinal identCours = 0;
  const auto flux = BaseBrisquet([&](model::queries::TBaseXiVlq& B) {
    // A course of a teacher who can log in, and a week of it without a lesson.
    auto* liens = B.GetTable<as::TXiRelationCoursRessource>();
    auto* cours = B.GetTable<as::TXiCours>();
    auto* cahiers = B.GetTable<model::schoollife::TXiCahierDeTexte>();
    Cardinal c = 0;
    core::TypeDomaine semaine;
    for (const Cardinal l : liens->NumerosArticles()) {
      const Cardinal prof = liens->Get(l).NumeroProfesseur;
      if (!B.XiProfesseur()->EstUnProfReel(prof) ||
          core::LoginCrypteVersChaine(serveur.RequetesAuthentifiant()->GetLoginDeProfesseurNumero(prof)).empty())
        continue;
      c = liens->Get(l).NumeroCours;
      for (core::Integer w = 1; w <= 52 && semaine.EstVide(); ++w) {
        core::TypeDomaine d;
        d.Inclure(w);
        if (cours->Get(c).DomaineCours.Contient(w) && cahiers->NumeroArticleDuCoursDansLeDomaine(c, d) == 0)
          semaine = d;
      }
      if (semaine.EstVide()) continue;
      Prof.Proprietaire = prof;
      break;
    }
    ASSERT_FALSE(semaine.EstVide()) << "no course of a teacher with a login has a free week";
    B.ParametresPropriete()->SetProfesseurProprietaire(B.XiProfesseur()->NumeroEnIdent(Prof.Proprietaire));
    identCours = cours->NumeroEnIdent(c);
    const Cardinal entree = objectdb::CreerLigneNeuve(*cahiers, [&](model::schoollife::TypeCahierDeTexte& e) {
      e.Titre = titre;
      e.NumeroCours = c;
      e.Domaine = semaine;
    });
    objectdb::CreerLigneNeuve(*B.GetTable<model::schoollife::TXiTravailAFaire>(),
                              [&](model::schoollife::TypeTravailAFaire& t) {
                                t.Libelle = exercice;
                                t.Date = 46300;
                                t.NumeroCahierDeTexte = entree;
                              });
  });
  ASSERT_NE(identCours, 0u);
  const TReponse r = Importer(flux);
  EXPECT_TRUE(r.Reussi) << Arbre(r.R);
  EXPECT_FALSE(ci::ContientErreur(r.R)) << Arbre(r.R);
  // The lesson, its course and its homework, as a base holds them: by Ident.
  struct TLecon {
    Cardinal Entree = 0, Cours = 0, Travail = 0;
  };
  const auto lecon = [&](model::queries::TBaseXiVlq& X) {
    TLecon l;
    for (const Cardinal n : X.XiCahierDeTexte()->NumerosArticles())
      if (X.XiCahierDeTexte()->Get(n).Titre == titre) {
        l.Entree = X.XiCahierDeTexte()->NumeroEnIdent(n);
        l.Cours = X.XiCours()->NumeroEnIdentEx(X.XiCahierDeTexte()->Get(n).NumeroCours);
        for (const Cardinal t : X.XiTravailAFaire()->NumerosArticlesDeCahierDeTexteNumero(n))
          if (X.XiTravailAFaire()->Get(t).Libelle == exercice) l.Travail = X.XiTravailAFaire()->NumeroEnIdent(t);
      }
    return l;
  };
  const TLecon surServeur = lecon(serveur);
  ASSERT_NE(surServeur.Entree, 0u) << Arbre(r.R);
  EXPECT_EQ(surServeur.Cours, identCours);
  EXPECT_NE(surServeur.Travail, 0u);
  TLecon surWeb;
  EXPECT_TRUE(FBanc->Pomper(
      [&] {
        auto* xi = XiWeb();
        if (!xi) return false;
        surWeb = lecon(*xi);
        return surWeb.Travail != 0;
      },
      10s))
      << FBanc->Trace();
  EXPECT_EQ(surWeb.Entree, surServeur.Entree);
  EXPECT_EQ(surWeb.Cours, identCours);
  EXPECT_EQ(surWeb.Travail, surServeur.Travail);
  AucunOrdreRefuse();
}

}  // namespace
}  // namespace tests::lien::importbrisquetlien_test

// The marking services of the web server, end to end: the program, run
// against the simulated database server and the demo school, calls each
// family through its remote proxies as its own code would (coefficient sets
// and general coefficients, timetable, regional-workspace and meta-subject
// correspondences, weightings and super-subjects, distinctions, report-card
// models and generic appraisals); the database server runs the calls and
// broadcasts the rows back, under the web server's own article numbers.
#include <gtest/gtest.h>

#include <algorithm>

#include "core/EssaiResultat_test.h"
#include "core/Type_LoginCrypte.h"
#include "model/assessment/TableVlq_Bulletin.h"
#include "model/assessment/TableVlq_CoefficientGeneral.h"
#include "model/assessment/TableVlq_Devoir.h"
#include "model/assessment/TableVlq_Correspondance.h"
#include "model/assessment/TableVlq_CorrespondanceENT.h"
#include "model/assessment/TableVlq_CorrespondanceMetaMatiere.h"
#include "model/assessment/TableVlq_JeuCoefficient.h"
#include "model/assessment/TableVlq_Mention.h"
#include "model/assessment/TableVlq_PeriodeNotation.h"
#include "model/assessment/TableVlq_Service.h"
#include "model/assessment/TableVlq_AppreciationGenerique.h"
#include "model/assessment/TableVlq_FamilleGenerique.h"
#include "model/contracts/Contrats.h"
#include "model/queries/BaseXiVlq.h"
#include "model/shared/TableQdr_Matiere.h"
#include "model/shared/TableQdr_PilierDeCompetence.h"
#include "model/shared/TableQdr_Ponderation.h"
#include "model/shared/TableQdr_SurMatiere.h"
#include "platform/Texte.h"
#include "tests/route/RouteEnProcessus.h"

namespace tests::route::route_services_notation_test {
namespace {

namespace mc = model::contracts;
using core::Cardinal;
using core::String;
using core::essai::SansErreur;
using namespace std::chrono_literals;

const auto kMatiere =
    static_cast<mc::TypeCorrespondanceRessourceZkT>(model::assessment::TypeCorrespondanceRessourceZkT::MatiereZkT);

class RouteServicesNotation : public TRouteEnProcessus {
 protected:
  RouteServicesNotation() : TRouteEnProcessus("/tmp/route-notation-XXXXXX") {}

  // Waits until the web server's copy answers APresent.
  template <class F>
  bool Attendre(F APresent) {
    return FBanc->Pomper(APresent, 30s);
  }
};

TEST_F(RouteServicesNotation, CoefficientSetsAndGeneralCoefficientsComeBackAndGoWithTheirSet) {
  const auto jeux = Service<mc::IServiceJeuCoefficient>();
  const auto coefficients = Service<mc::IServiceCoefficientGeneral>();
  ASSERT_TRUE(jeux && coefficients);
  auto* xi = XiWeb();
  const auto classes = xi->XiClasse()->NumerosArticles();
  const auto periodes = xi->XiPeriodeNotation()->NumerosArticles();
  const auto matieres = xi->XiMatiere()->NumerosArticles();
  ASSERT_FALSE(classes.empty() || periodes.empty() || matieres.empty()) << "the demo base has classes, periods, subjects";
  const Cardinal classe = classes.back(), periode = periodes.front(), matiere = matieres.back();

  Cardinal jeu = 0;
  ASSERT_NO_THROW(ASSERT_TRUE(SansErreur(jeux->Creer(classe, u"Jeu route", periode, jeu))));
  ASSERT_NE(jeu, 0u);
  ASSERT_TRUE(Attendre([&] { return xi->XiJeuCoefficient()->Existe(jeu); }));
  EXPECT_EQ(String(xi->XiJeuCoefficient()->Get(jeu).Libelle), u"Jeu route");
  EXPECT_EQ(xi->XiJeuCoefficient()->Get(jeu).NumeroClasse, classe) << "numbers are the web server's own";
  EXPECT_EQ(xi->XiJeuCoefficient()->Get(jeu).NumeroPeriodeNotation, periode);

  Cardinal coefficient = 0;
  ASSERT_NO_THROW(
      ASSERT_TRUE(SansErreur(coefficients->Creer(matiere, 0, jeu, classe, 3, periode, coefficient))));
  ASSERT_NE(coefficient, 0u);
  ASSERT_TRUE(Attendre([&] { return xi->XiCoefficientGeneral()->Existe(coefficient); }));
  EXPECT_EQ(xi->XiCoefficientGeneral()->Get(coefficient).NumeroJeuCoefficient, jeu);
  EXPECT_EQ(xi->XiCoefficientGeneral()->Get(coefficient).Coefficient, 3);
  ASSERT_NO_THROW(ASSERT_TRUE(SansErreur(coefficients->ModifierValeurCoefficient(coefficient, 5))));
  ASSERT_TRUE(Attendre([&] { return xi->XiCoefficientGeneral()->Get(coefficient).Coefficient == 5; }));

  ASSERT_NO_THROW(ASSERT_TRUE(SansErreur(jeux->ModifierLibelle(jeu, u"Jeu renomme"))));
  ASSERT_TRUE(Attendre([&] { return String(xi->XiJeuCoefficient()->Get(jeu).Libelle) == u"Jeu renomme"; }));
  // The set takes its coefficients with it, on both sides.
  ASSERT_NO_THROW(ASSERT_TRUE(SansErreur(jeux->Supprimer(jeu))));
  ASSERT_TRUE(Attendre([&] {
    return !xi->XiJeuCoefficient()->Existe(jeu) && !xi->XiCoefficientGeneral()->Existe(coefficient);
  }));
  const auto& serveur = *XiServeur().XiJeuCoefficient();
  const auto restants = serveur.NumerosArticles();
  EXPECT_TRUE(std::none_of(restants.begin(), restants.end(),
                           [&](Cardinal n) { return String(serveur.Get(n).Libelle) == u"Jeu renomme"; }));
}

TEST_F(RouteServicesNotation, TheThreeCorrespondencesComeBackAndAnUnknownIdentIsRefused) {
  const auto zkt = Service<mc::IServiceCorrespondance>();
  const auto ent = Service<mc::IServiceCorrespondanceENT>();
  const auto meta = Service<mc::IServiceCorrespondanceMetaMatiere>();
  ASSERT_TRUE(zkt && ent && meta);
  auto* xi = XiWeb();
  const auto matieres = xi->XiMatiere()->NumerosArticles();
  ASSERT_FALSE(matieres.empty());
  const Cardinal ident = xi->XiMatiere()->Get(matieres.front()).Ident;

  Cardinal c = 0;
  ASSERT_NO_THROW(ASSERT_TRUE(
      SansErreur(zkt->Creer(ident, u"MATH-R", u"", kMatiere, c))));
  ASSERT_TRUE(Attendre([&] { return xi->XiCorrespondance()->Existe(c); }));
  EXPECT_EQ(xi->XiCorrespondance()->Get(c).IdentVLQ, ident) << "an Ident travels as it is";
  EXPECT_EQ(String(xi->XiCorrespondance()->Get(c).Libelle1ZkT), u"MATH-R");
  // No subject, class, teacher or group holds this Ident: nothing is written.
  const auto avant = XiServeur().XiCorrespondance()->NumerosArticles().size();
  Cardinal refuse = 0;
  bool leve = false;
  try {
    leve = !SansErreur(zkt->Creer(0x7FFFFFF0u, u"ORPHELIN", u"", kMatiere, refuse));
  } catch (const std::exception&) {
    leve = true;
  }
  EXPECT_TRUE(leve);
  EXPECT_EQ(XiServeur().XiCorrespondance()->NumerosArticles().size(), avant);

  Cardinal e = 0;
  ASSERT_NO_THROW(ASSERT_TRUE(SansErreur(
      ent->Creer(static_cast<mc::TypeGenreRessourceCorrespondanceENT>(model::assessment::TypeGenreRessourceCorrespondanceENT::GRCE_Professeur), core::LoginCrypteVersHexa(core::ChaineVersLoginCrypte(u"DUPONT")), u"ent-4711", e))));
  ASSERT_TRUE(Attendre([&] { return xi->XiCorrespondanceENT()->Existe(e); }));
  EXPECT_EQ(core::LoginCrypteVersChaine(xi->XiCorrespondanceENT()->Get(e).IdentVELMARE), u"DUPONT")
      << "the login travels crypted, as hexadecimal";
  ASSERT_NO_THROW(ASSERT_TRUE(SansErreur(ent->ModifierIdentENT(e, u"ent-4712"))));
  ASSERT_TRUE(Attendre([&] { return String(xi->XiCorrespondanceENT()->Get(e).IdentENT) == u"ent-4712"; }));

  Cardinal m = 0;
  ASSERT_NO_THROW(ASSERT_TRUE(SansErreur(meta->Creer(u"ALGEBRE ROUTE", u"MATHS", u"Mathematiques", m))));
  ASSERT_TRUE(Attendre([&] { return xi->XiCorrespondanceMetaMatiere()->Existe(m); }));
  EXPECT_EQ(String(xi->XiCorrespondanceMetaMatiere()->Get(m).LibelleCourtMeta), u"MATHS");

  ASSERT_NO_THROW(ASSERT_TRUE(SansErreur(zkt->Supprimer(c))));
  ASSERT_NO_THROW(ASSERT_TRUE(SansErreur(ent->Supprimer(e))));
  ASSERT_TRUE(Attendre([&] { return !xi->XiCorrespondance()->Existe(c) && !xi->XiCorrespondanceENT()->Existe(e); }));
}

TEST_F(RouteServicesNotation, WeightingsAndSuperSubjectsOfTheSharedBaseComeBack) {
  const auto ponderations = Service<mc::IServicePonderation>();
  const auto surMatieres = Service<mc::IServiceSurMatiere>();
  ASSERT_TRUE(ponderations && surMatieres);
  auto* xi = XiWeb();

  Cardinal p = 0;
  ASSERT_NO_THROW(ponderations->Creer(7, 3, false, p));
  ASSERT_NE(p, 0u);
  ASSERT_TRUE(Attendre([&] { return xi->XiPonderation()->Existe(p); }));
  EXPECT_DOUBLE_EQ(xi->XiPonderation()->Get(p).Numerateur, 7);
  EXPECT_DOUBLE_EQ(xi->XiPonderation()->Get(p).Denominateur, 3);
  ASSERT_NO_THROW(ponderations->ModifierNumerateurDenominateur(p, 9, 4));
  ASSERT_TRUE(Attendre([&] { return xi->XiPonderation()->Get(p).Numerateur == 9; }));
  EXPECT_DOUBLE_EQ(xi->XiPonderation()->Get(p).Denominateur, 4);

  Cardinal s = 0;
  ASSERT_NO_THROW(ASSERT_TRUE(SansErreur(surMatieres->Creer(u"SCIENCES", s))));
  ASSERT_TRUE(Attendre([&] { return xi->XiSurMatiere()->Existe(s); }));
  ASSERT_NO_THROW(ASSERT_TRUE(SansErreur(surMatieres->ModifierLibelle(s, u"SCIENCES EXP"))));
  ASSERT_TRUE(Attendre([&] { return String(xi->XiSurMatiere()->Get(s).Libelle) == u"SCIENCES EXP"; }));
  ASSERT_NO_THROW(ASSERT_TRUE(SansErreur(surMatieres->Supprimer(s))));
  ASSERT_NO_THROW(ponderations->Supprimer(p));
  ASSERT_TRUE(Attendre([&] { return !xi->XiSurMatiere()->Existe(s) && !xi->XiPonderation()->Existe(p); }));
}

TEST_F(RouteServicesNotation, DistinctionsReportCardModelsAndGenericAppraisalsComeBack) {
  const auto mentions = Service<mc::IServiceMention>();
  const auto bulletins = Service<mc::IServiceBulletin>();
  const auto generiques = Service<mc::IServiceAppreciationGenerique>();
  const auto familles = Service<mc::IServiceFamilleGenerique>();
  ASSERT_TRUE(mentions && bulletins && generiques && familles);
  auto* xi = XiWeb();

  Cardinal m = 0;
  ASSERT_NO_THROW(ASSERT_TRUE(SansErreur(mentions->Creer(u"Encouragements route", m))));
  ASSERT_TRUE(Attendre([&] { return xi->XiMention()->Existe(m); }));
  ASSERT_NO_THROW(ASSERT_TRUE(SansErreur(mentions->ModifierLibelle(m, u"Felicitations route"))));
  ASSERT_TRUE(Attendre([&] { return String(xi->XiMention()->Get(m).Libelle) == u"Felicitations route"; }));

  Cardinal b = 0;
  ASSERT_NO_THROW(ASSERT_TRUE(SansErreur(bulletins->Creer(u"Modele route", b))));
  ASSERT_TRUE(Attendre([&] { return xi->XiBulletin()->Existe(b); }));
  ASSERT_NO_THROW(ASSERT_TRUE(SansErreur(bulletins->ModifierNom(b, u"Modele route 2"))));
  ASSERT_TRUE(Attendre([&] { return String(xi->XiBulletin()->Get(b).Nom) == u"Modele route 2"; }));

  // A generic appraisal in a family of its own; the family goes with it.
  Cardinal f = 0, g = 0;
  ASSERT_NO_THROW(ASSERT_TRUE(SansErreur(
      familles->Creer(mc::TypeGenreFamilleGenerique{}, u"Famille route", 0, f))));
  ASSERT_NO_THROW(ASSERT_TRUE(SansErreur(generiques->Creer(f, u"Bon trimestre route", 0, g))));
  ASSERT_TRUE(Attendre([&] { return xi->XiAppreciationGenerique()->Existe(g); }));
  EXPECT_EQ(xi->XiAppreciationGenerique()->Get(g).NumeroFamilleGenerique, f);
  ASSERT_NO_THROW(ASSERT_TRUE(SansErreur(familles->Supprimer(f))));
  ASSERT_TRUE(Attendre([&] { return !xi->XiFamilleGenerique()->Existe(f) && !xi->XiAppreciationGenerique()->Existe(g); }));

  ASSERT_NO_THROW(ASSERT_TRUE(SansErreur(mentions->Supprimer(m))));
  ASSERT_NO_THROW(ASSERT_TRUE(SansErreur(bulletins->Supprimer(b))));
  ASSERT_TRUE(Attendre([&] { return !xi->XiMention()->Existe(m) && !xi->XiBulletin()->Existe(b); }));
}

TEST_F(RouteServicesNotation, AnAssignmentMadeOnTheWebServerComesBackWithItsCoefficientAndGoes) {
  const auto devoirs = Service<mc::IServiceDevoir>();
  ASSERT_TRUE(devoirs);
  auto* xi = XiWeb();
  Cardinal service = 0;
  for (const Cardinal s : xi->XiService()->NumerosArticles())
    if (xi->XiService()->Get(s).GetEstService() && xi->XiService()->Get(s).NumeroClasse != 0) {
      service = s;
      break;
    }
  ASSERT_NE(service, 0u) << "the demo base has class services";
  const core::TDateTime date = xi->ParametresAnnee()->PremiereDate() + 20;
  Cardinal d = 0;
  ASSERT_NO_THROW(ASSERT_TRUE(
      SansErreur(devoirs->CreerSimple(service, date, 256, false, false, false, u"Route", 20 * 256, false, 0, d))));
  ASSERT_NE(d, 0u);
  ASSERT_TRUE(Attendre([&] { return xi->XiDevoir()->Existe(d); }));
  EXPECT_EQ(xi->XiDevoir()->Get(d).NumeroService, service) << "numbers are the web server's own";
  EXPECT_EQ(String(xi->XiDevoir()->Get(d).Commentaire), u"Route");
  ASSERT_NO_THROW(ASSERT_TRUE(SansErreur(devoirs->ModifierCoefficient(d, 512))));
  ASSERT_TRUE(Attendre([&] { return xi->XiDevoir()->Get(d).Coefficient == 512; }));
  ASSERT_NO_THROW(ASSERT_TRUE(SansErreur(devoirs->Supprimer(d))));
  ASSERT_TRUE(Attendre([&] { return !xi->XiDevoir()->Existe(d); }));
}

TEST_F(RouteServicesNotation, ACompetencePillarOfTheSharedBaseComesBackAndGoes) {
  const auto piliers = Service<mc::IServicePilierDeCompetence>();
  ASSERT_TRUE(piliers);
  auto* xi = XiWeb();
  Cardinal p = 0;
  ASSERT_NO_THROW(ASSERT_TRUE(SansErreur(
      piliers->Creer(u"Pilier route", u"Route", u"PROUTE", 5, static_cast<mc::TypeOrigineCreationPilier>(0), false, p))));
  ASSERT_NE(p, 0u);
  ASSERT_TRUE(Attendre([&] { return xi->XiPilierDeCompetence()->Existe(p); }));
  ASSERT_NO_THROW(ASSERT_TRUE(SansErreur(piliers->ModifierLibelle(p, u"Pilier renomme"))));
  ASSERT_TRUE(Attendre([&] { return String(xi->XiPilierDeCompetence()->Get(p).Libelle) == u"Pilier renomme"; }));
  ASSERT_NO_THROW(ASSERT_TRUE(SansErreur(piliers->Supprimer(p))));
  ASSERT_TRUE(Attendre([&] { return !xi->XiPilierDeCompetence()->Existe(p); }));
}

}  // namespace
}  // namespace tests::route::route_services_notation_test

// The guidance wishes on the bulletin and at the class council, end to end
// on the demo school that the simulated server generates at its first start
// (its own size: the route tests' smaller school has no third year). The
// web server's proxies publish a third-year class's second-trimester
// bulletin, show the family's wishes of that trimester on its layout and
// give a student's first wish the council's opinion; a guardian of the
// student reads the bulletin, which words each wish, and the class council,
// which counts the class's first wishes by opinion. The three built-in
// guidance statistics models came with the base.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <tuple>
#include <map>
#include <vector>

#include "core/EssaiResultat_test.h"
#include "core/Traduction.h"
#include "core/Type_LoginCrypte.h"
#include "core/Type_MotDePasseCrypte.h"
#include "model/assessment/TableVlq_Bulletin.h"
#include "model/assessment/TableVlq_PeriodeNotation.h"
#include "model/assessment/TableVlq_RelationPeriodeNotationClasse.h"
#include "model/assessment/TableVlq_Service.h"
#include "model/contracts/Contrats.h"
#include "model/params/ParametresQdr_Annee.h"
#include "model/queries/BaseXiVlq.h"
#include "model/queries/Requetes_Authentifiant.h"
#include "model/queries/Requetes_Eleve.h"
#include "model/schoollife/TableVlq_ModeleOrientation.h"
#include "model/schoollife/TableVlq_OrientationEleve.h"
#include "model/schoollife/TableVlq_RelationOrientationNiveau.h"
#include "model/assessment/TableVlq_RelationClasseEleve.h"
#include "model/assessment/TableVlq_RelationEleveResponsable.h"
#include "model/shared/TableQdr_Authentifiant.h"
#include "model/shared/TableQdr_Niveau.h"
#include "model/shared/TableQdr_Orientation.h"
#include "model/shared/TableQdr_Responsable.h"
#include "platform/Horloge.h"
#include "platform/Texte.h"
#include "platform/Xml.h"
#include "tests/route/RouteEnProcessus.h"

namespace tests::route::route_orientations_bulletin_test {
namespace {

namespace mc = model::contracts;
namespace sl = model::schoollife;
using core::Cardinal;
using core::String;
using core::essai::SansErreur;
using GO = model::assessment::TypeGenreOrientation;
using AV = sl::TypeAvisOrientation;
using namespace std::chrono_literals;

constexpr int kEspaceParent = 2;

// The contract's row is the table's.
template <class C, class R>
const C& Contrat(const R& ALigne) {
  return reinterpret_cast<const C&>(ALigne);
}

class RouteOrientationsBulletin : public TRouteEnProcessus {
 protected:
  RouteOrientationsBulletin() : TRouteEnProcessus("/tmp/route-orientations-bulletin-XXXXXX") {}

  void PreparerDossierServeur(const std::filesystem::path& ADossier) override { EcrireEcoleDuServeur(ADossier); }
};

TEST_F(RouteOrientationsBulletin, TheBulletinWordsTheWishesAndTheCouncilCountsTheFirstOnesByOpinion) {
  auto& b = *XiWeb();
  using O = model::shared::TypeGenreOngletInternet;
  PublierOngletParent(O::Onglet_Bulletin);
  if (HasFatalFailure()) return;
  PublierOngletParent(O::Onglet_ConseilDeClasse);
  if (HasFatalFailure()) return;
  // A third-year student whose guardian has an account, preferably one with wishes.
  const auto classeDe = [&](Cardinal AEleve) {
    Cardinal c = 0;
    for (const Cardinal r : b.XiRelationClasseEleve()->NumerosArticlesDEleveNumero(AEleve))
      c = b.XiRelationClasseEleve()->Get(r).NumeroClasse;
    return c;
  };
  auto* table = b.XiOrientationEleve();
  Cardinal eleve = 0, parent = 0, classe = 0;
  for (const Cardinal r : b.XiRelationEleveResponsable()->NumerosArticles()) {
    const auto& l = b.XiRelationEleveResponsable()->Get(r);
    const Cardinal c = classeDe(l.NumeroEleve);
    if (!l.AccesEspaceParents || b.XiResponsable()->Get(l.NumeroResponsable).NumeroAuthentifiant == 0 || c == 0 ||
        String(b.XiNiveau()->Get(b.XiClasse()->Get(c).NumeroNiveau).Libelle) != u"3EME")
      continue;
    const bool voeux = !table->NumerosArticlesDEleveNumero(l.NumeroEleve).empty();
    if (eleve == 0 || voeux) std::tie(eleve, parent, classe) = std::tuple(l.NumeroEleve, l.NumeroResponsable, c);
    if (voeux) break;
  }
  ASSERT_NE(eleve, 0u) << "a third-year student has a guardian with an account";
  const auto& compte = b.XiAuthentifiant()->Get(b.XiResponsable()->Get(parent).NumeroAuthentifiant);
  const String login = core::LoginCrypteVersChaine(compte.Login);
  const String motDePasse = core::MotDePasseCrypteVersChaine(compte.MotDePasse);
  const Cardinal t2 = b.XiPeriodeNotation()->GetPeriodeStd(model::shared::TypeGenrePeriodeNotation::pnTrimestre2);
  const Cardinal numeroRelation =
      b.XiRelationPeriodeNotationClasse()->NumeroArticleDeClasseEtPeriodeNotation(classe, t2);
  const auto* relation = b.XiRelationPeriodeNotationClasse()->Lire(numeroRelation);
  ASSERT_TRUE(relation && b.XiBulletin()->Lire(relation->NumeroBulletin)) << "the class has a second-trimester layout";
  const Cardinal bulletin = relation->NumeroBulletin;
  const auto eleves = b.RequetesEleve()->ListeDesElevesDontLaDerniereClasseEst(
      classe, b.ParametresAnnee()->PremiereDate(), b.ParametresAnnee()->DerniereDate());
  const auto parcours =
      b.XiRelationOrientationNiveau()->NumerosOrientationsDeNiveauNumero(b.XiClasse()->Get(classe).NumeroNiveau);
  ASSERT_FALSE(parcours.empty());

  // The trimesters' official ends within the school year, at its thirds, as
  // the school sets them: the pages' trimester runs between them.
  const auto annee = Service<mc::IServiceParametresAnnee>();
  ASSERT_TRUE(annee) << "the web server's remote proxies";
  using PO = model::params::TypePeriodeNotationOfficielle;
  const core::TDateTime debut = b.ParametresAnnee()->PremiereDate(), fin = b.ParametresAnnee()->DerniereDate();
  const core::TDateTime tiers = std::floor((fin - debut) / 3);
  for (const auto& fin_ :
       {std::pair(PO::PremierTrimestre, debut + tiers), std::pair(PO::SecondTrimestre, debut + 2 * tiers)}) {
    const PO p = fin_.first;
    const core::TDateTime date = fin_.second;
    ASSERT_NO_THROW(
        annee->ModifierDateFinPeriodeNotationOfficielle(static_cast<mc::TypePeriodeNotationOfficielle>(p), date));
    ASSERT_TRUE(
        FBanc->Pomper([&] { return b.ParametresAnnee()->GetDateFinPeriodeNotationOfficielle(p) == date; }, 30s));
  }

  // The second trimester's bulletin published from yesterday.
  const auto periodes = Service<mc::IServiceRelationPeriodeNotationClasse>();
  ASSERT_TRUE(periodes) << "the web server's remote proxies";
  ASSERT_TRUE(SansErreur(
      periodes->ModifierDateBulletin(numeroRelation, std::floor(platform::HorlogeCourante().Maintenant()) - 1)));
  ASSERT_TRUE(SansErreur(periodes->ModifierPublierBulletin(numeroRelation, true)));
  ASSERT_TRUE(
      FBanc->Pomper([&] { return b.XiRelationPeriodeNotationClasse()->Get(numeroRelation).BulletinPublie; }, 30s));

  // The layout shows the family's second-trimester wishes and the council's opinion.
  const auto bulletins = Service<mc::IServiceBulletin>();
  const auto voeux = Service<mc::IServiceOrientationEleve>();
  ASSERT_TRUE(bulletins && voeux) << "the web server's remote proxies";
  {
    auto maquette = b.XiBulletin()->Get(bulletin);
    maquette.OrientationVisible[GO::CO_DemandeFamilleT2] = true;
    maquette.OrientationVisible[GO::CO_AvisConseil] = true;
    ASSERT_TRUE(SansErreur(bulletins->Modifier(bulletin, Contrat<mc::TypeBulletin>(maquette))));
    ASSERT_TRUE(
        FBanc->Pomper([&] { return b.XiBulletin()->Get(bulletin).OrientationVisible[GO::CO_DemandeFamilleT2]; }, 30s));
  }
  // The student's first wish, made when the demo gave him none, gets a favourable opinion.
  Cardinal premier = table->NumeroArticleDEleveGenreOrientationEtOrdre(eleve, GO::CO_DemandeFamilleT2, 1);
  if (premier == 0) {
    ASSERT_TRUE(SansErreur(voeux->Creer(
        eleve, static_cast<mc::TypeGenreOrientation>(GO::CO_DemandeFamilleT2), 1,
        static_cast<mc::TypeOrigineSaisieOrientation>(sl::TypeOrigineSaisieOrientation::OSO_Internet), premier)));
    ASSERT_TRUE(FBanc->Pomper([&] { return premier && table->Existe(premier); }, 30s));
  }
  {
    auto voeu = table->Get(premier);
    if (voeu.NumeroOrientation == 0) voeu.NumeroOrientation = parcours.front();
    voeu.AvisConseil = AV::AVO_Favorable;
    ASSERT_TRUE(SansErreur(voeux->Modifier(premier, Contrat<mc::TypeOrientationEleve>(voeu))));
    ASSERT_TRUE(FBanc->Pomper([&] { return table->Get(premier).AvisConseil == AV::AVO_Favorable; }, 30s));
  }
  const String periode = u"<Periode N=\"" + Texte(b.XiPeriodeNotation()->NumeroEnIdent(t2)) + u"\" G=\"4\"/>";
  const String lEleve = u"<Eleve N=\"" + Texte(b.XiEleve()->NumeroEnIdent(eleve)) + u"\"/>";
  TAppel page, conseil;
  ASSERT_TRUE(Client([&] {
    String challenge;
    TNavigateur n(FBanc->PortHttp(), kEspaceParent);
    n.Appeler(u"FonctionParametres", u"<FonctionParametres><Espace G=\"2\"/></FonctionParametres>");
    n.Identifier(login, challenge);
    n.Authentifier(challenge, motDePasse);
    page = n.Appeler(u"PageBulletins", u"<PageBulletins>" + lEleve + periode + u"</PageBulletins>");
    conseil =
        n.Appeler(u"PageConseilDeClasse", u"<PageConseilDeClasse>" + lEleve + periode + u"</PageConseilDeClasse>");
  }));

  // The bulletin: the family's wishes of ranks 1 to 4 as the base holds them, the first with its opinion.
  const auto d = Document(page.Xml);
  const auto genres = d.Racine().Enfant(u"ListeOrientations").Enfants(u"Orientation");
  ASSERT_EQ(genres.size(), 2u) << platform::U8(page.Xml.substr(0, 600));
  EXPECT_EQ(genres[0].AttributOu(u"L", u""), u"Demande de la famille");
  EXPECT_EQ(genres[1].AttributOu(u"L", u""), u"Avis du conseil de classe");
  size_t rangs = 0;
  for (Cardinal rang = 1; rang <= 4; ++rang)
    rangs += table->NumeroArticleDEleveGenreOrientationEtOrdre(eleve, GO::CO_DemandeFamilleT2, rang) != 0;
  const auto intitules = genres[0].Enfants(u"Intitule");
  ASSERT_EQ(intitules.size(), rangs) << platform::U8(page.Xml);
  const String premierIntitule = intitules[0].Texte();
  const String chemin = b.XiOrientation()->Get(table->Get(premier).NumeroOrientation).Libelle;
  EXPECT_EQ(premierIntitule.substr(0, chemin.size()), chemin) << platform::U8(premierIntitule);
  EXPECT_NE(premierIntitule.find(u" - Avis " + core::Traduire(u"VlqOrientationEleveFavorable")), String::npos)
      << platform::U8(premierIntitule);

  // The council: per path, the first wishes of the class's students by opinion, as the base holds them.
  std::map<String, std::array<Cardinal, 4>> attendus;
  for (const Cardinal e : eleves) {
    const auto* v = table->Lire(table->NumeroArticleDEleveGenreOrientationEtOrdre(e, GO::CO_DemandeFamilleT2, 1));
    if (!v || v->AvisConseil == AV::AVO_Aucun || v->NumeroOrientation == 0) continue;
    ++attendus[Texte(b.XiOrientation()->NumeroEnIdent(v->NumeroOrientation))][static_cast<size_t>(v->AvisConseil) - 1];
  }
  ASSERT_FALSE(attendus.empty());
  const auto c = Document(conseil.Xml);
  std::map<String, std::array<Cardinal, 4>> lus;
  for (const auto& o : c.Racine().Enfant(u"ListeOrientations").Enfants(u"Orientation")) {
    const auto nombres = o.Enfants(u"Nombre");
    ASSERT_EQ(nombres.size(), 4u) << platform::U8(conseil.Xml);
    auto& l = lus[o.AttributOu(u"N", u"")];
    for (size_t i = 0; i < 4; ++i) l[i] = static_cast<Cardinal>(std::stoul(platform::U8(nombres[i].Texte())));
  }
  EXPECT_EQ(lus, attendus) << platform::U8(conseil.Xml.substr(0, 3000));
}

TEST_F(RouteOrientationsBulletin, TheThreeBuiltInGuidanceModelsCameWithTheBase) {
  using M = sl::TypeModeleOrientationPreExistant;
  auto* modeles = XiWeb()->XiModeleOrientation();
  for (const M m : {M::MOP_Standard, M::MOP_CSP, M::MOP_Secteur}) {
    const String libelle = core::Traduire(sl::CleModeleOrientationPreExistant(m));
    SCOPED_TRACE(platform::U8(libelle));
    const Cardinal n = modeles->NumeroArticleDeLibelle(core::TypeChaineCourte10(libelle));
    ASSERT_NE(n, 0u);
    EXPECT_FALSE(modeles->EstModifiable(n)) << "built in";
    EXPECT_FALSE(modeles->EstSupprimable(n));
    if (m != M::MOP_Standard) EXPECT_EQ(modeles->Get(n).TabRangCol, sl::RangsModeleOrientationPreExistant(m));
  }
}

}  // namespace
}  // namespace tests::route::route_orientations_bulletin_test

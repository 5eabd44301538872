#include "formats/shared/NetTableQdr_Competence.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <tuple>

#include "core/EssaiResultat_test.h"
#include "formats/shared/EssaiAnciens_test.h"
#include "formats/shared/EssaiCompetences_test.h"
#include "formats/shared/NetBaseQdr.h"
#include "platform/Texte.h"

namespace formats::shared::net_table_qdr_competence_test {
namespace {

using core::TypeVersion;
namespace ms = model::shared;
using essai::TEssaiCompetences;
using essai::TOctets;
using O = TypeOrigineCreationPilier;
using P = TypeProduitQuorvel;
constexpr auto C = TypeNetCommande::C;

String Nom(TypeClasseNetXi AClasse) { return AClasse ? AClasse->Nom : String(u"-"); }

TEST(CompetenceFormats, EachTableSelectsItsLayoutFromTheProductAndVersion) {
  struct Cas {
    P produit;
    TypeVersion version;
    const char16_t *pilier, *element, *competence, *relation, *sousItem;
  };
  const Cas cas[] = {
      {P::Tzq_VELMARE, TypeVersion(10, 5), u"TNetPilierDeCompetenceVLQAvant11_0_0",
       u"TNetElementPilierDeCompetenceVLQAvant11_0_0", u"TNetCompetenceVLQAvant11_0_0",
       u"TNetRelationPalierPilierDeCompetence", u"TNetSousItem"},
      {P::Tzq_VELMARE, TypeVersion(11, 9, 9, 9), u"TNetPilierDeCompetenceVLQAvant12_0_0",
       u"TNetElementPilierDeCompetenceVLQAvant12_0_0", u"TNetCompetenceVLQAvant12_0_0",
       u"TNetRelationPalierPilierDeCompetence", u"TNetSousItem"},
      {P::Tzq_VELMARE, TypeVersion(12, 0, 0, 0), u"TNetPilierDeCompetence", u"TNetElementPilierDeCompetence",
       u"TNetCompetence", u"TNetRelationPalierPilierDeCompetence", u"TNetSousItem"},
      {P::Tzq_ZKT, TypeVersion(16, 9), u"TNetPilierDeCompetence", u"TNetElementPilierDeCompetenceZKTAvant17_0_0",
       u"TNetCompetenceZKTAvant17_0_0", u"TNetRelationPalierPilierDeCompetenceZKTAvant17_0_0", u"TNetSousItem"},
      {P::Tzq_ZKT, TypeVersion(17), u"TNetPilierDeCompetence", u"TNetElementPilierDeCompetence", u"TNetCompetence",
       u"TNetRelationPalierPilierDeCompetence", u"TNetSousItem"},
      // The shared school-database product: neither links nor sub-items.
      {P::Tzq_MARVIX, TypeVersion(3), u"TNetPilierDeCompetence", u"TNetElementPilierDeCompetence", u"TNetCompetence",
       u"-", u"-"},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(platform::U8(c.version.VersChaine(4)));
    EXPECT_EQ(Nom(ClasseNetPalier(c.produit, c.version)), u"TNetPalier");
    EXPECT_EQ(Nom(ClasseNetPilierDeCompetence(c.produit, c.version)), c.pilier);
    EXPECT_EQ(Nom(ClasseNetElementPilierDeCompetence(c.produit, c.version)), c.element);
    EXPECT_EQ(Nom(ClasseNetCompetence(c.produit, c.version)), c.competence);
    EXPECT_EQ(Nom(ClasseNetRelationPalierPilierDeCompetence(c.produit, c.version)), c.relation);
    EXPECT_EQ(Nom(ClasseNetSousItem(c.produit, c.version)), c.sousItem);
  }
}

TEST(CompetenceFormats, RawSizesAndNoPendingPosition) {
  EXPECT_EQ((std::vector<Integer>{TailleBrute<TypeNetPilierDeCompetenceVLQAvant11_0_0>(),
                                  TailleBrute<TypeNetPilierDeCompetenceVLQAvant12_0_0>(),
                                  TailleBrute<TypeNetElementPilierDeCompetenceVLQAvant11_0_0>(),
                                  TailleBrute<TypeNetElementPilierDeCompetenceVLQAvant12_0_0>(),
                                  TailleBrute<TypeNetCompetenceVLQAvant11_0_0>(),
                                  TailleBrute<TypeNetRelationPalierPilierDeCompetenceZKTAvant17_0_0>(),
                                  TailleBrute<TypeNetTexteVLQAvant11_0_0>()}),
            (std::vector<Integer>{272, 544, 28, 38, 28, 12, 264}));
  const auto attente = PositionsEnAttenteQdr();
  for (const char16_t* nom : {u"TEXTE", u"PALIER", u"PILIERDECOMPETENCE", u"ELEMENTPILIERDECOMPETENCE", u"COMPETENCE",
                              u"RELATIONPALIERPILIERDECOMPETENCE", u"SOUSITEM"})
    EXPECT_EQ(std::count(attente.begin(), attente.end(), String(nom)), 0) << platform::U8(nom);
}

TEST(CompetenceFormats, ThePillarConverterGivesNothingForAnUnknownPillar) {
  auto c = core::Creer<TConvertisseurPilier>(nullptr);
  c->AjouterTranslation(10, 20, 3);
  EXPECT_EQ(c->Translater(10), (TNouvelleClePilPal{20, 3}));
  EXPECT_EQ(c->Translater(11), (TNouvelleClePilPal{0, 0}));
  EXPECT_THROW(c->AjouterTranslation(10, 21, 4), core::EDoublonsNonAutorises);
}

TEST(CompetenceFormats, TheLabelConverterKnowsTheSeventyNineLabelsExactly) {
  auto c = core::Creer<TConvertisseurLibelleCompetence>();
  const auto& libelles = TConvertisseurLibelleCompetence::Libelles();
  ASSERT_EQ(libelles.size(), 79u);
  size_t typographiques = 0, droites = 0, ellipses = 0;
  std::vector<String> doublesEspaces;
  for (const auto& [libelle, id] : libelles) {
    const String l = libelle;
    EXPECT_EQ(c->GetCorrespondanceLibelleIdCompetence(l), String(id));
    typographiques += l.find(u'\u2019') != String::npos;
    droites += l.find(u'\'') != String::npos;
    ellipses += l.find(u'\u2026') != String::npos;
    if (l.find(u"  ") != String::npos) doublesEspaces.emplace_back(id);
  }
  EXPECT_EQ(typographiques, 20u);
  EXPECT_EQ(droites, 15u);
  EXPECT_EQ(ellipses, 8u);
  EXPECT_EQ(doublesEspaces, (std::vector<String>{u"32", u"39", u"50", u"61", u"80"}));
  EXPECT_EQ(String(libelles.front().second), u"L1");
  EXPECT_EQ(String(libelles.back().second), u"82");
  EXPECT_EQ(c->GetCorrespondanceLibelleIdCompetence(u"Copier"), u"L13");
  // Exact keys: a different apostrophe, case or spacing is unknown.
  for (const char16_t* autre : {u"copier", u"Copier ", u"Je sais créer, modifier une feuille de calcul, insérer une formule",
                                u"Je sais lire les propriétés d’un fichier : nom, format, taille, dates de création et de dernière modification"}) {
    try {
      (void)c->GetCorrespondanceLibelleIdCompetence(autre);
      ADD_FAILURE() << platform::U8(autre);
    } catch (const std::runtime_error& e) {
      EXPECT_EQ(std::string(e.what()), "ID INVALID " + platform::U8(autre));
    }
  }
  EXPECT_TRUE(core::Supporte<core::IConvertisseurPostLecture>(core::InterfaceDe(c.get())));
}

class CompetenceFormatsInABase : public ::testing::Test {
 protected:
  static std::vector<uint8_t> Section(Cardinal ACompteur, std::initializer_list<std::vector<uint8_t>> ARecords,
                                      bool AMarqueurs) {
    TOctets o;
    o.Cardinal32(ACompteur).Cardinal32(static_cast<Cardinal>(ARecords.size()));
    for (const auto& r : ARecords) {
      if (AMarqueurs) o.Cardinal32(objectdb::kTagArticleEcrit);
      o.Ajouter(r);
    }
    return o.V;
  }
  // An old ANSI string of width W (Windows-1252 bytes).
  static void Ansi(TOctets& o, const std::vector<uint8_t>& s, size_t W) {
    o.Octet(static_cast<uint8_t>(s.size()));
    for (size_t i = 0; i + 1 < W; ++i) o.Octet(i < s.size() ? s[i] : 0);
  }
  static std::vector<uint8_t> Ascii(const char* s) { return std::vector<uint8_t>(s, s + std::strlen(s)); }
};

TEST_F(CompetenceFormatsInABase, EachCurrentTableWrittenThenReadGivesTheSameRows) {
  TEssaiCompetences e;
  auto& b = e.Base;
  ms::TypePalier palier;
  palier.Ident = 3;
  palier.Libelle = u"Collège";
  palier.Code = u"P3";
  palier.Ordre = 3;
  palier.EquivalenceCadreEuropeen = u"A2";
  palier.DepuisXML = true;
  const Cardinal s = e.Ligne(b.Paliers, palier);
  ms::TypePilierDeCompetence pilier;
  pilier.Ident = 7;
  pilier.OrigineCreation = O::OCPIL_INFCOM;
  pilier.Code = u"INFCOM";
  pilier.Libelle = u"Maîtrise";
  pilier.LibelleCourt = u"B2I";
  pilier.Ordre = -4;
  pilier.SousItemAutorise = true;
  pilier.DepuisXML = true;
  const Cardinal p = e.Ligne(b.Piliers, pilier);
  ms::TypeRelationPalierPilierDeCompetence lien;
  lien.Ident = 2;
  lien.NumeroPalier = s;
  lien.NumeroPilierDeCompetence = p;
  lien.LectureSeule = true;
  lien.AvecValidationDomaine = true;
  lien.ReferenceBO = u"BO 12";
  e.Ligne(b.Relations, lien);
  ms::TypeElementPilierDeCompetence element;
  element.Ident = 11;
  element.NumeroPilierDeCompetence = p;
  element.NumeroPalier = s;
  element.Ordre = 2;
  element.CodeReference = u"E2";
  element.Libelle = u"S'approprier";
  const Cardinal el = e.Ligne(b.Elements, element);
  ms::TypeCompetence competence;
  competence.Ident = 40;
  competence.NumeroElementPilierDeCompetence = el;
  competence.Ordre = 1;
  competence.CodeReference = u"C1";
  competence.Libelle = u"Je sais…";
  competence.IdCompetence = u"23";
  competence.DepuisXML = true;
  const Cardinal c = e.Ligne(b.Competences, competence);
  ms::TypeSousItem sousItem;
  sousItem.Ident = 90;
  sousItem.NumeroCompetence = c;
  sousItem.Libelle = u"Un";
  sousItem.Code = u"INFCOM.90";
  sousItem.NumeroProfesseur = 5;
  sousItem.NumeroPersonnel = 6;
  sousItem.EstReferenceParBO = true;
  sousItem.Ordre = 4;
  sousItem.Optionnel = true;
  sousItem.IdSousItem = u"S90";
  e.Ligne(b.SousItems, sousItem);
  ms::TypeSousItem libre;
  libre.Ident = 91;
  libre.Libelle = u"Sans compétence";
  libre.Ordre = 1;
  e.Ligne(b.SousItems, libre);

  // The pillar's origin is written on 32 bits, after the marker and the ident.
  const auto octetsPilier = e.Ecrire(u"PILIERDECOMPETENCE");
  ASSERT_GE(octetsPilier.size(), 20u);
  EXPECT_EQ(std::vector<uint8_t>(octetsPilier.begin() + 16, octetsPilier.begin() + 20),
            (std::vector<uint8_t>{4, 0, 0, 0}));
  const char16_t* noms[] = {u"PALIER", u"PILIERDECOMPETENCE", u"RELATIONPALIERPILIERDECOMPETENCE",
                            u"ELEMENTPILIERDECOMPETENCE", u"COMPETENCE", u"SOUSITEM"};
  std::vector<std::vector<uint8_t>> sections;
  for (const char16_t* nom : noms) sections.push_back(e.Ecrire(nom));
  const auto avant = std::make_tuple(*b.Paliers->Lire(s), *b.Piliers->Lire(p), *b.Elements->Lire(el),
                                     *b.Competences->Lire(c));
  const auto lienAvant = *b.Relations->Lire(b.Relations->NumeroArticleDePalierEtPilierDeCompetence(s, p));
  // Read back in registration order into emptied tables: the references
  // find the rows read before them.
  for (auto* t : std::initializer_list<TXiClientServeur_*>{b.SousItems, b.Competences, b.Elements, b.Relations,
                                                           b.Piliers, b.Paliers})
    t->Vider();
  for (size_t i = 0; i < sections.size(); ++i) EXPECT_EQ(e.Lire(noms[i], sections[i]), u"") << platform::U8(noms[i]);
  const Cardinal s2 = b.Paliers->NumeroArticleDeCode(u"P3");
  const Cardinal p2 = b.Piliers->GetNumeroB2I();
  const Cardinal el2 = b.Elements->NumeroArticleDePilierPalierEtOrdre(p2, s2, 2);
  const Cardinal c2 = b.Competences->NumeroArticleDIdCompetence(u"23");
  ASSERT_NE(el2, 0u);
  ASSERT_NE(c2, 0u);
  EXPECT_EQ(std::get<0>(avant).Libelle, b.Paliers->Get(s2).Libelle);
  EXPECT_EQ(std::get<0>(avant).EquivalenceCadreEuropeen, b.Paliers->Get(s2).EquivalenceCadreEuropeen);
  EXPECT_TRUE(b.Paliers->Get(s2).DepuisXML);
  const auto& pl = b.Piliers->Get(p2);
  EXPECT_EQ(pl.OrigineCreation, O::OCPIL_INFCOM);
  EXPECT_EQ(pl.LibelleCourt, u"B2I");
  EXPECT_EQ(pl.Ordre, -4);
  EXPECT_TRUE(pl.SousItemAutorise);
  EXPECT_EQ(b.Elements->Get(el2).Libelle, u"S'approprier");
  EXPECT_EQ(b.Elements->Get(el2).CodeReference, u"E2");
  EXPECT_EQ(b.Competences->Get(c2).NumeroElementPilierDeCompetence, el2);
  EXPECT_EQ(b.Competences->Get(c2).Libelle, u"Je sais…");
  EXPECT_TRUE(b.Competences->Get(c2).DepuisXML);
  const auto& l2 = b.Relations->Get(b.Relations->NumeroArticleDePalierEtPilierDeCompetence(s2, p2));
  EXPECT_EQ(l2.ReferenceBO, lienAvant.ReferenceBO);
  EXPECT_TRUE(l2.LectureSeule);
  EXPECT_FALSE(l2.AvecSousItems);
  EXPECT_TRUE(l2.AvecValidationDomaine);
  const Cardinal t = b.SousItems->NumeroArticleDeCompetenceEtOrdre(c2, 4);
  ASSERT_NE(t, 0u);
  const auto& si = b.SousItems->Get(t);
  EXPECT_EQ(si.Code, u"INFCOM.90");
  EXPECT_EQ(si.NumeroProfesseur, 5u);
  EXPECT_EQ(si.NumeroPersonnel, 6u);
  EXPECT_TRUE(si.EstReferenceParBO && si.Optionnel);
  EXPECT_EQ(si.IdSousItem, u"S90");
  EXPECT_EQ(b.SousItems->Get(b.SousItems->NumeroArticleDeCompetenceEtOrdre(0, 1)).Libelle, u"Sans compétence");
  // A second write gives the same bytes.
  for (size_t i = 0; i < sections.size(); ++i) EXPECT_EQ(e.Ecrire(noms[i]), sections[i]) << platform::U8(noms[i]);
}

TEST_F(CompetenceFormatsInABase, AMissingReferenceIsReportedExceptASubItemsCompetence) {
  TEssaiCompetences e;
  // A competence of element 0 and a sub-item of competence 0.
  TOctets competence;
  competence.Cardinal32(1).Cardinal32(0).Cardinal32(1).Chaine("C").Chaine("L").Chaine("X1").Octet(1);
  const String erreurs = e.Lire(u"COMPETENCE", Section(1, {competence.V}, true));
  EXPECT_TRUE(e.Contient(erreurs, u"Erreur conversion déserialisation")) << platform::U8(erreurs);
  EXPECT_TRUE(e.Contient(erreurs, u"TXiElementPilierDeCompetence")) << platform::U8(erreurs);
  EXPECT_EQ(e.Base.Competences->NombreArticles(), 1u);  // kept, without element
  TOctets sousItem;
  sousItem.Cardinal32(4).Cardinal32(0).Chaine("Lib").Chaine("").Cardinal32(0).Cardinal32(0).Octet(0).Cardinal32(1)
      .Octet(0).Chaine("S").Octet(0);
  EXPECT_EQ(e.Lire(u"SOUSITEM", Section(4, {sousItem.V}, true)), u"");
  ASSERT_EQ(e.Base.SousItems->NombreArticles(), 1u);
  EXPECT_EQ(e.Base.SousItems->Get(e.Base.SousItems->NumeroArticleDIdSousItem(u"S")).NumeroCompetence, 0u);
}

TEST_F(CompetenceFormatsInABase, AProductBeforeElevenReadsItsPillarsAndKeysThemAgain) {
  TEssaiCompetences e(P::Tzq_VELMARE, TypeVersion(10, 5));
  const auto pilier = [&](Cardinal AIdent, std::vector<uint8_t> ACode, const char* ALibelle) {
    TOctets o;
    o.Cardinal32(AIdent);
    Ansi(o, ACode, 11);
    Ansi(o, Ascii(ALibelle), 256);
    o.Octet(0);
    return o.V;
  };
  // Case and accents differ ("b2icollege" has no accent, "lYcÉe" a
  // Windows-1252 0xC9); blanks around the code do not count.
  const std::vector<uint8_t> b2i = {'b', '2', 'i', 'c', 'o', 'l', 'l', 'e', 'g', 'e'};
  const std::vector<uint8_t> lycee = {' ', 'b', '2', 'i', 'l', 'Y', 'c', 0xC9, 'e', ' '};
  const String erreurs = e.Lire(u"PILIERDECOMPETENCE", Section(4, {pilier(1, b2i, "Informatique"),
                                                                  pilier(2, Ascii("LVE-A2"), "Langue"),
                                                                  pilier(3, Ascii("FRANCAIS"), "Lettres"),
                                                                  pilier(4, lycee, "Lycée")},
                                                                false));
  EXPECT_EQ(erreurs, u"");
  auto& piliers = *e.Base.Piliers;
  const auto& college = piliers.Get(piliers.IdentEnNumero(1));
  EXPECT_EQ(college.Code, u"B2I Collège");
  EXPECT_EQ(college.Ordre, -2);
  EXPECT_EQ(college.OrigineCreation, O::OCPIL_INFCOM);
  EXPECT_TRUE(college.DepuisXML);
  EXPECT_EQ(piliers.Get(piliers.IdentEnNumero(2)).Ordre, 2);
  EXPECT_EQ(piliers.Get(piliers.IdentEnNumero(2)).OrigineCreation, O::OCPIL_LVE_A2);
  EXPECT_EQ(piliers.Get(piliers.IdentEnNumero(3)).Ordre, 0);
  EXPECT_EQ(piliers.Get(piliers.IdentEnNumero(3)).OrigineCreation, O::OCPIL_Utilisateur);
  EXPECT_EQ(piliers.Get(piliers.IdentEnNumero(4)).Code, u"B2I Lycée");
  EXPECT_EQ(piliers.Get(piliers.IdentEnNumero(4)).Ordre, -1);
  EXPECT_EQ(piliers.Get(piliers.IdentEnNumero(4)).OrigineCreation, O::OCPIL_INFCOM);
  // The stages came from the file first; the new pillar "INFCOM" was made.
  const Cardinal p3 = e.Base.Paliers->GetNumeroPalierCollege();
  ASSERT_NE(p3, 0u);
  const Cardinal infcom = piliers.GetNumeroB2I();
  ASSERT_NE(infcom, 0u);
  EXPECT_EQ(piliers.Get(infcom).Ordre, -99);
  const auto* conv = ConvertisseurPilierDe(*e.Table(u"PILIERDECOMPETENCE"));
  ASSERT_NE(conv, nullptr);
  const Cardinal c = e.Base.Paliers->NumeroEnIdent(p3);
  EXPECT_EQ(conv->Translater(1), (TNouvelleClePilPal{piliers.NumeroEnIdent(infcom), c}));
  EXPECT_EQ(conv->Translater(3), (TNouvelleClePilPal{3, c}));
  EXPECT_EQ(conv->Translater(4), (TNouvelleClePilPal{piliers.NumeroEnIdent(infcom), e.Base.Paliers->NumeroEnIdent(e.Base.Paliers->GetNumeroPalierLycee())}));
}

TEST_F(CompetenceFormatsInABase, AnElevenFiveBaseKeysItsPillarsThroughItsInformationTechnologyPillar) {
  TEssaiCompetences e(P::Tzq_VELMARE, TypeVersion(11, 5));
  const auto pilier = [](Cardinal AIdent, const char* ACode, Integer AOrdre) {
    TOctets o;
    o.Cardinal32(AIdent).ChaineCourte(ACode, 11).ChaineCourte("x", 255).Cardinal32(static_cast<Cardinal>(AOrdre));
    return o.V;
  };
  // "B2I Collège" holds a non-ASCII unit: built by hand.
  TOctets college;
  college.Cardinal32(10);
  const String code = u"B2I Collège";
  college.Octet(static_cast<uint8_t>(code.size())).Octet(0);
  for (int i = 0; i < 11; ++i) {
    const char16_t u = static_cast<size_t>(i) < code.size() ? code[static_cast<size_t>(i)] : 0;
    college.Octet(static_cast<uint8_t>(u & 0xFF)).Octet(static_cast<uint8_t>(u >> 8));
  }
  college.ChaineCourte("x", 255).Cardinal32(static_cast<Cardinal>(-2));
  TOctets lycee;
  lycee.Cardinal32(11);
  const String codeL = u"B2I Lycée";
  lycee.Octet(static_cast<uint8_t>(codeL.size())).Octet(0);
  for (int i = 0; i < 11; ++i) {
    const char16_t u = static_cast<size_t>(i) < codeL.size() ? codeL[static_cast<size_t>(i)] : 0;
    lycee.Octet(static_cast<uint8_t>(u & 0xFF)).Octet(static_cast<uint8_t>(u >> 8));
  }
  lycee.ChaineCourte("x", 255).Cardinal32(static_cast<Cardinal>(-1));
  EXPECT_EQ(e.Lire(u"PILIERDECOMPETENCE",
                   Section(20, {college.V, lycee.V, pilier(12, "MATH", 3), pilier(20, "INFCOM", 4)}, true)),
            u"");
  const auto* conv = ConvertisseurPilierDe(*e.Table(u"PILIERDECOMPETENCE"));
  ASSERT_NE(conv, nullptr);
  const Cardinal c = e.Base.Paliers->NumeroEnIdent(e.Base.Paliers->GetNumeroPalierCollege());
  const Cardinal l = e.Base.Paliers->NumeroEnIdent(e.Base.Paliers->GetNumeroPalierLycee());
  ASSERT_NE(c, 0u);
  ASSERT_NE(l, 0u);
  EXPECT_EQ(conv->Translater(10), (TNouvelleClePilPal{20, c}));
  EXPECT_EQ(conv->Translater(11), (TNouvelleClePilPal{20, l}));
  EXPECT_EQ(conv->Translater(12), (TNouvelleClePilPal{12, c}));
  EXPECT_EQ(conv->Translater(20), (TNouvelleClePilPal{20, c}));
  EXPECT_EQ(e.Journal.Nombre("Pilier.Creer"), 0u);

  // Two elements now of one pillar, stage and stored order 3: 3, then 2.
  const auto element = [](Cardinal AIdent, Cardinal APilier, Integer AOrdre) {
    TOctets o;
    o.Cardinal32(AIdent).Cardinal32(APilier).Cardinal32(static_cast<Cardinal>(AOrdre)).ChaineCourte("E", 10).Cardinal32(0);
    return o.V;
  };
  // An old pillar the converter does not know: pillar and stage missing.
  const String erreurs =
      e.Lire(u"ELEMENTPILIERDECOMPETENCE", Section(3, {element(1, 10, 3), element(2, 20, 3), element(3, 99, 1)}, true));
  EXPECT_TRUE(e.Contient(erreurs, u"TXiPilierDeCompetence")) << platform::U8(erreurs);
  EXPECT_TRUE(e.Contient(erreurs, u"TXiPalier")) << platform::U8(erreurs);
  auto& elements = *e.Base.Elements;
  const Cardinal infcom = e.Base.Piliers->IdentEnNumero(20);
  const Cardinal p3 = e.Base.Paliers->GetNumeroPalierCollege();
  EXPECT_EQ(elements.Get(elements.IdentEnNumero(1)).Ordre, 3);
  EXPECT_EQ(elements.Get(elements.IdentEnNumero(2)).Ordre, 2);
  EXPECT_EQ(elements.Get(elements.IdentEnNumero(1)).NumeroPilierDeCompetence, infcom);
  EXPECT_EQ(elements.Get(elements.IdentEnNumero(2)).NumeroPalier, p3);
  EXPECT_TRUE(elements.Get(elements.IdentEnNumero(2)).DepuisXML);
  EXPECT_EQ(elements.Get(elements.IdentEnNumero(3)).NumeroPilierDeCompetence, 0u);
  EXPECT_EQ(elements.Get(elements.IdentEnNumero(3)).NumeroPalier, 0u);
}

TEST_F(CompetenceFormatsInABase, AnElevenFiveBaseWithoutPillarsLeavesTheConverterEmpty) {
  TEssaiCompetences e(P::Tzq_VELMARE, TypeVersion(11, 5));
  EXPECT_EQ(e.Lire(u"PILIERDECOMPETENCE", Section(0, {}, true)), u"");
  const auto* conv = ConvertisseurPilierDe(*e.Table(u"PILIERDECOMPETENCE"));
  ASSERT_NE(conv, nullptr);
  EXPECT_TRUE(conv->EstVide());
  // No manager ran for the table: only the stages were imported.
  EXPECT_EQ(e.Base.Piliers->NombreArticles(), 0u);
  EXPECT_EQ(e.Journal.Nombre("Pilier."), 0u);
  EXPECT_EQ(e.Journal.Nombre("Palier.CreerSurModele"), 2u);
}

TEST_F(CompetenceFormatsInABase, CompetencesBeforeElevenTakeTheirIdentifierFromTheirLabel) {
  TEssaiCompetences e(P::Tzq_VELMARE, TypeVersion(10, 5));
  ms::TypeElementPilierDeCompetence element;
  element.Ident = 8;
  element.Ordre = 1;
  const Cardinal el = e.Ligne(e.Base.Elements, element);
  // The labels live in TEXTE, in pieces: "Cop" then "ier".
  const auto texte = [&](Cardinal AIdent, const char* AChaine, Cardinal ASuivant) {
    TOctets o;
    o.Cardinal32(AIdent);
    Ansi(o, Ascii(AChaine), 256);
    o.Cardinal32(ASuivant);
    return o.V;
  };
  EXPECT_EQ(e.Lire(u"TEXTE", Section(4, {texte(1, "Cop", 2), texte(2, "ier", 0), texte(3, "copier", 0),
                                         texte(4, "Rendre compte de faits", 0)},
                                      false)),
            u"");
  auto* textes = e.Base.GetTable<TXiTexteVlqAvant1200>();
  ASSERT_NE(textes, nullptr);
  EXPECT_EQ(textes->NombreArticles(), 3u);
  EXPECT_EQ(TNetTexteVlqAvant1200::StrTexteDIdent(&e.Base, 1, nullptr), u"Copier");
  EXPECT_EQ(TNetTexteVlqAvant1200::StrTexteDIdent(&e.Base, 2, nullptr), u"");
  const auto competence = [&](Cardinal AIdent, Cardinal ALibelle, Integer AOrdre) {
    TOctets o;
    o.Cardinal32(AIdent).Cardinal32(8).Cardinal32(static_cast<Cardinal>(AOrdre));
    Ansi(o, Ascii("R"), 12);
    o.Cardinal32(ALibelle);
    return o.V;
  };
  const String erreurs =
      e.Lire(u"COMPETENCE", Section(7, {competence(5, 1, 1), competence(6, 3, 2), competence(7, 4, 3)}, false));
  EXPECT_TRUE(e.Contient(erreurs, u"ID INVALID copier")) << platform::U8(erreurs);
  auto& competences = *e.Base.Competences;
  EXPECT_EQ(competences.IdentEnNumero(6), 0u);  // dropped
  ASSERT_NE(competences.IdentEnNumero(5), 0u);
  const auto& copier = competences.Get(competences.IdentEnNumero(5));
  EXPECT_EQ(copier.IdCompetence, u"L13");
  EXPECT_EQ(copier.Libelle, u"Copier");
  EXPECT_EQ(copier.NumeroElementPilierDeCompetence, el);
  EXPECT_TRUE(copier.DepuisXML);
  // The next one was read.
  ASSERT_NE(competences.IdentEnNumero(7), 0u);
  EXPECT_EQ(competences.Get(competences.IdentEnNumero(7)).IdCompetence, u"L17");
}

// The raw old layouts read from their bytes: each field at its offset, the
// filler and the unused bytes of the ANSI texts (0xA5) not read.
TEST_F(CompetenceFormatsInABase, OldLayoutsReadEachFieldAtItsOffset) {
  using essai::TEnregistrementAncien;
  {
    essai::TAvecSections<TEssaiCompetences> e(P::Tzq_VELMARE, TypeVersion(10, 5));
    ASSERT_EQ(
        e.Lire(
            u"PILIERDECOMPETENCE",
            e.Section(u"PILIERDECOMPETENCE")
                .Ajouter(TEnregistrementAncien(272)
                             .Cardinal32(0, 1)
                             .Ansi(4, 11, u"B2ICollège")
                             .Ansi(15, 256, u"Informatique"))
                .Ajouter(TEnregistrementAncien(272).Cardinal32(0, 3).Ansi(4, 11, u"FRANCAIS").Ansi(15, 256, u"Lettres"))
                .Octets(3)),
        u"");
    ASSERT_EQ(
        e.Lire(u"TEXTE",
               e.Section(u"TEXTE")
                   .Ajouter(TEnregistrementAncien(264).Cardinal32(0, 1).Ansi(4, 256, u"Copier").Cardinal32(260, 0))
                   .Ajouter(TEnregistrementAncien(264).Cardinal32(0, 2).Ansi(4, 256, u"Maîtriser").Cardinal32(260, 0))
                   .Octets(2)),
        u"");
    ASSERT_EQ(e.Lire(u"ELEMENTPILIERDECOMPETENCE", e.Section(u"ELEMENTPILIERDECOMPETENCE")
                                                       .Ajouter(TEnregistrementAncien(28)
                                                                    .Cardinal32(0, 8)
                                                                    .Cardinal32(4, 3)
                                                                    .Cardinal32(8, 5)
                                                                    .Ansi(12, 12, u"ABCDEFGHIJK")
                                                                    .Cardinal32(24, 2))
                                                       .Octets(8)),
              u"");
    ASSERT_EQ(e.Lire(u"COMPETENCE", e.Section(u"COMPETENCE")
                                        .Ajouter(TEnregistrementAncien(28)
                                                     .Cardinal32(0, 40)
                                                     .Cardinal32(4, 8)
                                                     .Cardinal32(8, 6)
                                                     .Ansi(12, 12, u"C.1")
                                                     .Cardinal32(24, 1))
                                        .Octets(40)),
              u"");
    auto& b = e.Base;
    const auto* college = e.Ligne(b.Piliers, 1);
    ASSERT_NE(college, nullptr);
    EXPECT_EQ(
        (std::tuple(college->Code, college->Libelle, college->LibelleCourt, college->Ordre, college->OrigineCreation,
                    college->SousItemAutorise, college->DepuisXML)),
        (std::tuple(String(u"B2I Collège"), String(u"Informatique"), String(), -2, O::OCPIL_INFCOM, false, true)));
    const auto* element = e.Ligne(b.Elements, 8);
    ASSERT_NE(element, nullptr);
    EXPECT_EQ((std::tuple(element->NumeroPilierDeCompetence, element->NumeroPalier, element->Ordre,
                          element->CodeReference, element->Libelle, element->DepuisXML)),
              (std::tuple(b.Piliers->IdentEnNumero(3), b.Paliers->GetNumeroPalierCollege(), 5, String(u"ABCDEFGHIJK"),
                          String(u"Maîtriser"), true)));
    const auto* competence = e.Ligne(b.Competences, 40);
    ASSERT_NE(competence, nullptr);
    EXPECT_EQ((std::tuple(competence->NumeroElementPilierDeCompetence, competence->Ordre, competence->CodeReference,
                          competence->Libelle, competence->IdCompetence, competence->DepuisXML)),
              (std::tuple(b.Elements->IdentEnNumero(8), 6, String(u"C.1"), String(u"Copier"), String(u"L13"), true)));
  }
  {
    essai::TAvecSections<TEssaiCompetences> e(P::Tzq_ZKT, TypeVersion(16, 9));
    ms::TypePalier palier;
    palier.Ident = 3;
    const Cardinal s = e.Base.Creer(e.Base.Paliers, palier);
    ms::TypePilierDeCompetence pilier;
    pilier.Ident = 7;
    const Cardinal p = e.Base.Creer(e.Base.Piliers, pilier);
    ASSERT_EQ(e.Lire(u"RELATIONPALIERPILIERDECOMPETENCE",
                     e.Section(u"RELATIONPALIERPILIERDECOMPETENCE")
                         .Ajouter(TEnregistrementAncien(12).Cardinal32(0, 2).Cardinal32(4, 3).Cardinal32(8, 7))
                         .Octets(2)),
              u"");
    const auto* lien = e.Ligne(e.Base.Relations, 2);
    ASSERT_NE(lien, nullptr);
    EXPECT_EQ((std::tuple(lien->NumeroPalier, lien->NumeroPilierDeCompetence, lien->LectureSeule, lien->AvecSousItems,
                          lien->AvecValidationDomaine, lien->ReferenceBO, lien->DepuisXML)),
              (std::tuple(s, p, false, false, false, String(), true)));
  }
}

// The old layouts that travel field by field, each field read where it
// stands; the fields they drop are read past.
TEST_F(CompetenceFormatsInABase, FieldByFieldOldLayoutsReadEachField) {
  {
    TEssaiCompetences e(P::Tzq_ZKT, TypeVersion(16, 9));
    ms::TypePilierDeCompetence pilier;
    pilier.Ident = 7;
    const Cardinal p = e.Base.Creer(e.Base.Piliers, pilier);
    TOctets element;
    element.Cardinal32(8).Cardinal32(7).Cardinal32(5).Chaine("E.1").Chaine("Lire");
    ASSERT_EQ(e.Lire(u"ELEMENTPILIERDECOMPETENCE", Section(8, {element.V}, true)), u"");
    TOctets competence;
    competence.Cardinal32(40).Cardinal32(8).Cardinal32(99).Cardinal32(6).Chaine("C.1").Chaine("Copier").Chaine("L13");
    ASSERT_EQ(e.Lire(u"COMPETENCE", Section(40, {competence.V}, true)), u"");
    auto& b = e.Base;
    const auto& el = b.Elements->Get(b.Elements->IdentEnNumero(8));
    EXPECT_EQ((std::tuple(el.NumeroPilierDeCompetence, el.NumeroPalier, el.Ordre, el.CodeReference, el.Libelle,
                          el.DepuisXML)),
              (std::tuple(p, 0u, 5, String(u"E.1"), String(u"Lire"), true)));
    const auto& c = b.Competences->Get(b.Competences->IdentEnNumero(40));
    EXPECT_EQ((std::tuple(c.NumeroElementPilierDeCompetence, c.Ordre, c.CodeReference, c.Libelle, c.IdCompetence,
                          c.DepuisXML)),
              (std::tuple(b.Elements->IdentEnNumero(8), 6, String(u"C.1"), String(u"Copier"), String(u"L13"), true)));
  }
  {
    TEssaiCompetences e(P::Tzq_VELMARE, TypeVersion(11, 9, 9, 9));
    ms::TypeElementPilierDeCompetence element;
    element.Ident = 8;
    const Cardinal el = e.Base.Creer(e.Base.Elements, element);
    TOctets competence;
    competence.Cardinal32(40).Cardinal32(8).Cardinal32(6).Chaine("C.2").Chaine("Coller").Chaine("L14").Octet(1);
    ASSERT_EQ(e.Lire(u"COMPETENCE", Section(40, {competence.V}, true)), u"");
    const auto& c = e.Base.Competences->Get(e.Base.Competences->IdentEnNumero(40));
    EXPECT_EQ((std::tuple(c.NumeroElementPilierDeCompetence, c.Ordre, c.CodeReference, c.Libelle, c.IdCompetence,
                          c.DepuisXML)),
              (std::tuple(el, 6, String(u"C.2"), String(u"Coller"), String(u"L14"), true)));
  }
}

TEST_F(CompetenceFormatsInABase, TextsOfElevenAreReadWhole) {
  TEssaiCompetences e(P::Tzq_VELMARE, TypeVersion(11, 2));
  TOctets t;
  t.Cardinal32(4).Chaine("Un texte entier");
  EXPECT_EQ(e.Lire(u"TEXTE", Section(4, {t.V}, true)), u"");
  EXPECT_EQ(TNetTexteVlqAvant1200::StrTexteDIdent(&e.Base, 4, nullptr), u"Un texte entier");
  EXPECT_EQ(TNetTexteVlqAvant1200::StrTexteDIdent(&e.Base, 5, nullptr), u"");
  // A current base has no such table.
  TEssaiCompetences courant;
  EXPECT_EQ(courant.Table(u"TEXTE"), nullptr);
}

}  // namespace
}  // namespace formats::shared::net_table_qdr_competence_test

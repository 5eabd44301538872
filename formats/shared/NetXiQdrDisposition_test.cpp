#include "formats/shared/NetXiQdrDisposition.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "formats/shared/EssaiFormats_test.h"
#include "formats/shared/NetTableQdr_AutorisationProfesseur.h"
#include "platform/Texte.h"

namespace formats::shared::net_xi_qdr_disposition_test {
namespace {

using core::Byte;
using core::TypeVersion;
using core::Word;
using essai::TBaseXiEssai;
using essai::TNetBaseEssaiQdr;
using model::shared::TXiDepartement;
using model::shared::TXiVille;
constexpr auto C = TypeNetCommande::C;

namespace ch {
QUORVEL_CHAMPS_NET(Ident, Code, Libelle, Genre, IdentDepartement, NumeroDepartement, CodeCommuneInsee, A, B, D, E, F)
}  // namespace ch

// "Nom@offset" for each field of the layout's description, then its size.
template <class T>
std::vector<std::string> Champs() {
  std::vector<std::string> r;
  const core::TDescriptionType& d = core::DescriptionDe<T>();
  for (const auto& c : d.Champs) r.push_back(platform::U8(c.Nom) + "@" + std::to_string(c.Offset));
  r.push_back(std::to_string(d.Taille));
  return r;
}

// The test family's department layouts, as EssaiFormats_test.h writes them by hand.
struct TDepartement : TDispositionNet<74, ch::Ident<Cardinal>, ch::Code<core::TypeChaineCourte3>,
                                      ch::Libelle<core::TypeChaineCourte30>> {};
struct TDepartementAncien
    : TAvant<TDepartement, 44, TRetype<ch::Code<TypeChaineAnsiAncienne<4>>>,
             TRetype<ch::Libelle<TypeChaineAnsiAncienne<32>>>, TAjoute<ch::Genre<Byte>>, TAligne> {};

TEST(StoredLayoutsByDifferences, DeriveTheDescriptionsOfTheRecordsWrittenByHand) {
  const std::pair<const core::TDescriptionType*, const core::TDescriptionType*> cas[] = {
      {&core::DescriptionDe<TDepartement>(), &core::DescriptionDe<essai::TypeNetDepartementEssai>()},
      {&core::DescriptionDe<TDepartementAncien>(), &core::DescriptionDe<essai::TypeNetDepartementEssaiAncien>()},
  };
  for (const auto& [derivee, ecrite] : cas) {
    SCOPED_TRACE(platform::U8(ecrite->Nom));
    EXPECT_EQ(derivee->Taille, ecrite->Taille);
    ASSERT_EQ(derivee->Champs.size(), ecrite->Champs.size());
    for (size_t i = 0; i < ecrite->Champs.size(); ++i) {
      EXPECT_EQ(derivee->Champs[i].Nom, ecrite->Champs[i].Nom);
      EXPECT_EQ(derivee->Champs[i].Type, ecrite->Champs[i].Type) << platform::U8(ecrite->Champs[i].Nom);
      EXPECT_EQ(derivee->Champs[i].Offset, ecrite->Champs[i].Offset) << platform::U8(ecrite->Champs[i].Nom);
    }
  }
  EXPECT_EQ(TailleBrute<TDepartementAncien>(), 44);
}

// A next layout, packed: A 0, B 4, D 6, E 7, 11 bytes.
struct TBase : TDispositionNet<11, ch::A<Cardinal>, ch::B<Word>, ch::D<Byte>, ch::E<Cardinal>> {};

TEST(StoredLayoutsByDifferences, EachDifferenceEditsTheFieldsOfTheNextLayout) {
  using V = std::vector<std::string>;
  const std::pair<V, V> cas[] = {
      {Champs<TAvant<TBase, 12, TAjoute<ch::F<Byte>>>>(), {"A@0", "B@4", "D@6", "E@7", "F@11", "12"}},
      {Champs<TAvant<TBase, 12, TAjouteApres<ch::B<>, ch::F<Byte>>>>(), {"A@0", "B@4", "F@6", "D@7", "E@8", "12"}},
      {Champs<TAvant<TBase, 10, TRetire<ch::D<>>>>(), {"A@0", "B@4", "E@6", "10"}},
      {Champs<TAvant<TBase, 13, TRetype<ch::B<Cardinal>>>>(), {"A@0", "B@4", "D@8", "E@9", "13"}},
      {Champs<TAvant<TBase, 12, TRemplace<ch::D<>, ch::F<Word>>>>(), {"A@0", "B@4", "F@6", "E@8", "12"}},
      {Champs<TAvant<TBase, 11, TAutreRegle<ch::E<>, TIgnore>>>(), {"A@0", "B@4", "D@6", "E@7", "11"}},
      // Unpacked: filler before the misplaced field and at the end, each with its own name.
      {Champs<TAvant<TBase, 12, TAligne>>(), {"A@0", "B@4", "D@6", "Bourrage@7", "E@8", "12"}},
      {Champs<TAvant<TBase, 12, TRetire<ch::D<>>, TAligne>>(), {"A@0", "B@4", "Bourrage@6", "E@8", "12"}},
      {Champs<TAvant<TBase, 16, TAjoute<ch::F<Byte>>, TAligne>>(),
       {"A@0", "B@4", "D@6", "Bourrage@7", "E@8", "F@12", "Bourrage2@13", "16"}},
      {Champs<TAvant<TBase, 10, TDifferences<TRetire<ch::D<>>, TRetype<ch::E<Word>>, TAjoute<ch::F<Word>>>>>(),
       {"A@0", "B@4", "E@6", "F@8", "10"}},
      // An old layout of an old layout.
      {Champs<TAvant<TAvant<TBase, 10, TRetire<ch::D<>>>, 12, TRetype<ch::B<Cardinal>>>>(),
       {"A@0", "B@4", "E@8", "12"}},
  };
  for (size_t i = 0; i < std::size(cas); ++i) EXPECT_EQ(cas[i].first, cas[i].second) << "case " << i;
}

// ---- reading and writing, over the towns of the test family ----

using TDepartementVille = TReference<ch::NumeroDepartement<>, TXiDepartement, false>;
struct TVille : TDispositionNet<82, ch::Ident<Cardinal>, ch::Libelle<core::TypeChaineCourte30>,
                                ch::IdentDepartement<Cardinal, TDepartementVille>,
                                ch::CodeCommuneInsee<core::TypeChaineCourte5>> {};
// Before: no town code, an ANSI name, a department of zero is an error, unpacked.
struct TVilleAvant
    : TAvant<TVille, 52, TRetire<ch::CodeCommuneInsee<>>, TRetype<ch::Libelle<TypeChaineAnsiAncienne<41>>>,
             TAutreRegle<ch::IdentDepartement<>, TReference<ch::NumeroDepartement<>, TXiDepartement, true>>,
             TAligne> {};
// Before that: a narrower ANSI name.
struct TVilleAvantAvant : TAvant<TVilleAvant, 32, TRetype<ch::Libelle<TypeChaineAnsiAncienne<21>>>, TAligne> {};

QUORVEL_NET_QDR_DISPOSITION_COURANTE(TNetVilleDisposition, model::shared::TypeVille, TVille)
QUORVEL_NET_QDR_DISPOSITION_LECTURE(TNetVilleDispositionAvant, model::shared::TypeVille, TVilleAvant)

class StoredLayoutsByDifferencesInABase : public ::testing::Test {
 protected:
  void SetUp() override {
    lyon = Base.Departement(13, u"069", u"Rhône");
    Net.Ouvrir(TypeProduitQuorvel::Tzq_VELMARE, TypeVersion(12), [](TNetBaseEssaiQdr& B) {
      EnregistrerNetXi(B, ClasseNetXi<TNetVilleDisposition>(), typeid(TXiVille), u"VILLE", B.GetSuffixe(),
                       TypeVersion());
      EnregistrerNetXi(B, ClasseNetXi<TNetVilleDispositionAvant>(), typeid(TXiVille), u"VILLEAVANT", B.GetSuffixe(),
                       TypeVersion());
    });
    Courante = Net.Table<TNetVilleDisposition>(u"VILLE");
    Ancienne = Net.Table<TNetVilleDispositionAvant>(u"VILLEAVANT");
    ASSERT_NE(Courante, nullptr);
    ASSERT_NE(Ancienne, nullptr);
  }
  TBaseXiEssai Base;
  TNetBaseEssaiQdr Net{Base};
  TNetVilleDisposition* Courante = nullptr;
  TNetVilleDispositionAvant* Ancienne = nullptr;
  Cardinal lyon = 0;
};

// The message of the error and those of its first child, "" without one.
String Messages(const TRef<core::IErreur>& AErreur) {
  if (!AErreur) return {};
  return AErreur->GetMessage() + u"\n" + (AErreur->Fils().empty() ? String() : AErreur->Fils()[0]->GetMessage());
}

// Reads through ANet a town of layout L: ident 7, its name and department.
template <class L>
std::function<TRef<core::IErreur>(model::shared::TypeVille&)> Lecture(TNetXiQdr*& ANet, Cardinal AIdent,
                                                                        const String& ALibelle) {
  return [&ANet, AIdent, ALibelle](model::shared::TypeVille& X) {
    L n;
    n.Ident = 7;
    n.Libelle = ALibelle;
    n.IdentDepartement = AIdent;
    if constexpr (requires { n.CodeCommuneInsee; }) n.CodeCommuneInsee = u"69123";
    return LireDisposition(*ANet, n, X);
  };
}

TEST_F(StoredLayoutsByDifferencesInABase, OldRecordsAreReadStepByStepUpToTheCurrentRules) {
  struct Cas {
    const char* nom;
    std::function<TRef<core::IErreur>(model::shared::TypeVille&)> lire;
    String libelle;
    Cardinal departement;
    bool erreur;
    const char* code;
  };
  const String long45 = u"Saint-Rémy-en-Bouzemont-Saint-Genest-et-Isson";
  TNetXiQdr* net = Courante;
  const Cas cas[] = {
      {"current", Lecture<TVille>(net, 13, u"Lyon"), u"Lyon", lyon, false, "69123"},
      {"current, no department", Lecture<TVille>(net, 0, u"Lyon"), u"Lyon", 0, false, "69123"},
      {"current, unknown department", Lecture<TVille>(net, 99, u"Lyon"), u"Lyon", 0, true, "69123"},
      {"current, name cut to its capacity", Lecture<TVille>(net, 13, long45), long45.substr(0, 30), lyon, false,
       "69123"},
      // The old layouts lack the town code: the row gets what the current one reads of its default.
      {"before", Lecture<TVilleAvant>(net, 13, u"Lyon"), u"Lyon", lyon, false, ""},
      {"before, no department is an error", Lecture<TVilleAvant>(net, 0, u"Lyon"), u"Lyon", 0, true, ""},
      {"before, name cut by the next layout", Lecture<TVilleAvant>(net, 13, long45), long45.substr(0, 30), lyon,
       false, ""},
      {"before that, name cut by its own width", Lecture<TVilleAvantAvant>(net, 13, long45), long45.substr(0, 20),
       lyon, false, ""},
      {"before that, the rule kept from the next layout", Lecture<TVilleAvantAvant>(net, 0, u"Lyon"), u"Lyon", 0,
       true, ""},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    model::shared::TypeVille x;
    x.NumeroDepartement = 55;
    x.CodeCommuneInsee = u"ancien";
    const String erreurs = Messages(c.lire(x));
    EXPECT_EQ(x.Ident, 7u);
    EXPECT_EQ(platform::U8(x.Libelle), platform::U8(c.libelle));
    EXPECT_EQ(x.NumeroDepartement, c.departement);
    EXPECT_EQ(erreurs.find(u"Article inexistant TXiDepartement") != String::npos, c.erreur) << platform::U8(erreurs);
    EXPECT_EQ(platform::U8(x.CodeCommuneInsee), c.code);
  }
}

TEST_F(StoredLayoutsByDifferencesInABase, TheCurrentLayoutWritesWhatItReadsAndAnOldOneDoesNotWrite) {
  model::shared::TypeVille x;
  x.Ident = 9;
  x.Libelle = u"Villeurbanne";
  x.NumeroDepartement = lyon;
  x.CodeCommuneInsee = u"69266";
  TVille n;
  EXPECT_EQ(Courante->SerialiserArticle(x, n, C, 1), nullptr);
  const Cardinal ident = n.IdentDepartement;  // a packed field
  EXPECT_EQ(ident, 13u);
  model::shared::TypeVille relue;
  EXPECT_EQ(Courante->DeserialiserArticle(n, relue, C), nullptr);
  EXPECT_EQ(relue.Ident, 9u);
  EXPECT_EQ(relue.Libelle, x.Libelle);
  EXPECT_EQ(relue.NumeroDepartement, lyon);
  EXPECT_EQ(relue.CodeCommuneInsee, x.CodeCommuneInsee);

  x.NumeroDepartement = 99;  // no such article: written as 0, the error gathered
  const String erreurs = Messages(Courante->SerialiserArticle(x, n, C, 1));
  EXPECT_NE(erreurs.find(u"Erreur conversion sérialisation"), String::npos) << platform::U8(erreurs);
  const Cardinal zero = n.IdentDepartement;
  EXPECT_EQ(zero, 0u);

  TVilleAvant a;
  EXPECT_NE(Messages(Ancienne->SerialiserArticle(x, a, C, 1)).find(u"ne s'écrit pas"), String::npos);
}

// The order the rules run in, seen through a rule that notes its values.
std::vector<Cardinal> gLus;
Cardinal Noter(const TNetXiQdr&, Cardinal AValeur, TRef<core::IErreur>&) {
  gLus.push_back(AValeur);
  return AValeur;
}
using TNote = TLecturePar<ch::Ident<>, &Noter>;
struct TOrdre : TDispositionNet<12, ch::A<Cardinal, TNote>, ch::B<Cardinal, TEnDernier<TNote>>, ch::D<Cardinal, TNote>> {};

TEST_F(StoredLayoutsByDifferencesInABase, FieldsAreReadInOrderThenThoseLackingThenThoseReadLast) {
  struct Cas {
    const char* nom;
    std::function<void(model::shared::TypeVille&)> lire;
    std::vector<Cardinal> ordre;
  };
  const Cas cas[] = {
      {"current",
       [&](model::shared::TypeVille& X) {
         TOrdre n;
         n.A = 1, n.B = 2, n.D = 3;
         EXPECT_FALSE(LireDisposition(*Courante, n, X));
       },
       {1, 3, 2}},
      {"A lacking",
       [&](model::shared::TypeVille& X) {
         TAvant<TOrdre, 8, TRetire<ch::A<>>> n;
         n.B = 2, n.D = 3;
         EXPECT_FALSE(LireDisposition(*Courante, n, X));
       },
       {3, 0, 2}},
      {"D not read, B of another type",
       [&](model::shared::TypeVille& X) {
         TAvant<TOrdre, 10, TAutreRegle<ch::D<>, TIgnore>, TRetype<ch::B<Word>>> n;
         n.A = 1, n.B = 2, n.D = 3;
         EXPECT_FALSE(LireDisposition(*Courante, n, X));
       },
       {1, 2}},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    gLus.clear();
    model::shared::TypeVille x;
    c.lire(x);
    EXPECT_EQ(gLus, c.ordre);
    EXPECT_EQ(x.Ident, c.ordre.back());
  }
}

// ---- nested records and groups, over the teachers' rights ----

namespace ap {
QUORVEL_CHAMPS_NET(SaisieNotes, CreationSousService, AccesOrientation, AccesHistorique, AccesAssistantSaisie,
                   AccesCorrecteurOrthographique, SaisirNiveauA2, SaisirB2i, AutProfPrincipal, SaisieAppGenerale,
                   ModifAppAutresProfs, ModifPhotoEleve, ImpressionBulletin, SaisieOrientation, ModifierMaquetteReleve,
                   AccesModeConseilDeClasse, SaisirB2iNiveauA2, SaisieCahierDeTexte, ToutConsulter, JoindreDocument,
                   TailleMaxDocJoint, AutCahierDeTexte, AutBrisquet)
}  // namespace ap

using TSixDrapeaux = TGroupe<Byte, ap::SaisieAppGenerale, ap::ModifAppAutresProfs, ap::ModifPhotoEleve,
                             ap::ImpressionBulletin, ap::SaisieOrientation, ap::ModifierMaquetteReleve>;
struct TProfPrincipal : TDispositionNet<7, TSixDrapeaux, ap::AccesModeConseilDeClasse<Byte>> {};
struct TBrisquet
    : TDispositionNet<
          15,
          TGroupe<Byte, ap::SaisieNotes, ap::CreationSousService, ap::AccesOrientation, ap::AccesHistorique,
                  ap::AccesAssistantSaisie, ap::AccesCorrecteurOrthographique, ap::SaisirNiveauA2, ap::SaisirB2i>,
          ap::AutProfPrincipal<TProfPrincipal>> {};
// Before 10.0.0: no A2 and B2i flags, and the teacher's seventh flag one no row keeps.
struct TBrisquet9_0 : TAvant<TBrisquet, 13, TRetire<ap::SaisirNiveauA2<>, ap::SaisirB2i<>>,
                             TDans<ap::AutProfPrincipal<>, 7, TRetire<ap::AccesModeConseilDeClasse<>>,
                                   TAjoute<ap::SaisirB2iNiveauA2<Byte>>>> {};
struct TCahierDeTexte
    : TDispositionNet<7, TGroupe<Byte, ap::SaisieCahierDeTexte, ap::ToutConsulter, ap::JoindreDocument>,
                      ap::TailleMaxDocJoint<Integer>> {};
struct TCahierDeTexteAligne : TAvant<TCahierDeTexte, 8, TAligne> {};

// "Nom@offset" for each field of a description, nested ones as "Nom.Sous@offset", then its size.
void Aplatir(const core::TDescriptionType& ADescription, const std::string& APrefixe, Integer ADecalage,
             std::vector<std::string>& r) {
  for (const auto& c : ADescription.Champs) {
    const std::string nom = APrefixe + platform::U8(c.Nom);
    if (c.Type && c.Type->Genre == core::TTypeKind::tkRecord && !c.Type->Champs.empty() &&
        c.Type->Champs[0].Nom != u"FLongueur")
      Aplatir(*c.Type, nom + ".", ADecalage + c.Offset, r);
    else
      r.push_back(nom + "@" + std::to_string(ADecalage + c.Offset));
  }
}
template <class T>
std::vector<std::string> ChampsAplatis() {
  std::vector<std::string> r;
  Aplatir(core::DescriptionDe<T>(), "", 0, r);
  r.push_back(std::to_string(core::DescriptionDe<T>().Taille));
  return r;
}

TEST(StoredLayoutsByDifferences, NestedRecordsAndGroupsGiveTheRecordsWrittenByHand) {
  using V = std::vector<std::string>;
  const std::pair<V, V> cas[] = {
      {ChampsAplatis<TBrisquet>(),
       {"SaisieNotes@0", "CreationSousService@1", "AccesOrientation@2", "AccesHistorique@3", "AccesAssistantSaisie@4",
        "AccesCorrecteurOrthographique@5", "SaisirNiveauA2@6", "SaisirB2i@7", "AutProfPrincipal.SaisieAppGenerale@8",
        "AutProfPrincipal.ModifAppAutresProfs@9", "AutProfPrincipal.ModifPhotoEleve@10",
        "AutProfPrincipal.ImpressionBulletin@11", "AutProfPrincipal.SaisieOrientation@12",
        "AutProfPrincipal.ModifierMaquetteReleve@13", "AutProfPrincipal.AccesModeConseilDeClasse@14", "15"}},
      {ChampsAplatis<TBrisquet9_0>(),
       {"SaisieNotes@0", "CreationSousService@1", "AccesOrientation@2", "AccesHistorique@3", "AccesAssistantSaisie@4",
        "AccesCorrecteurOrthographique@5", "AutProfPrincipal.SaisieAppGenerale@6",
        "AutProfPrincipal.ModifAppAutresProfs@7", "AutProfPrincipal.ModifPhotoEleve@8",
        "AutProfPrincipal.ImpressionBulletin@9", "AutProfPrincipal.SaisieOrientation@10",
        "AutProfPrincipal.ModifierMaquetteReleve@11", "AutProfPrincipal.SaisirB2iNiveauA2@12", "13"}},
      {ChampsAplatis<TCahierDeTexteAligne>(),
       {"SaisieCahierDeTexte@0", "ToutConsulter@1", "JoindreDocument@2", "Bourrage@3", "TailleMaxDocJoint@4", "8"}},
      // A group added, and one taken off, as its fields in their order.
      {ChampsAplatis<TAvant<TBase, 13, TAjoute<TGroupe<Byte, ch::F, ch::Genre>>>>(),
       {"A@0", "B@4", "D@6", "E@7", "F@11", "Genre@12", "13"}},
      {ChampsAplatis<TAvant<TBase, 6, TRetire<TGroupe<Byte, ch::D, ch::E>>>>(), {"A@0", "B@4", "6"}},
  };
  for (size_t i = 0; i < std::size(cas); ++i) EXPECT_EQ(cas[i].first, cas[i].second) << "case " << i;
  EXPECT_EQ(ChampsAplatis<TBrisquet9_0>()[6], "AutProfPrincipal.SaisieAppGenerale@6");
}

// An unpacked record places a nested one at its most aligned field's
// alignment, whatever its own packing.
struct TAvecCahier : TDispositionNet<8, ch::A<Byte>, ap::AutCahierDeTexte<TCahierDeTexteAligne>> {};
struct TAvecProfPrincipal : TDispositionNet<11, ch::A<Cardinal>, ap::AutProfPrincipal<TProfPrincipal>> {};

TEST(StoredLayoutsByDifferences, AnUnpackedRecordAlignsANestedOneAsItsMostAlignedField) {
  using V = std::vector<std::string>;
  const std::pair<V, V> cas[] = {
      {ChampsAplatis<TAvant<TAvecCahier, 12, TAligne>>(),
       {"A@0", "Bourrage@1", "AutCahierDeTexte.SaisieCahierDeTexte@4", "AutCahierDeTexte.ToutConsulter@5",
        "AutCahierDeTexte.JoindreDocument@6", "AutCahierDeTexte.Bourrage@7", "AutCahierDeTexte.TailleMaxDocJoint@8",
        "12"}},
      // Flags only: byte-aligned, the record's end then filled to the Cardinal's alignment.
      {ChampsAplatis<TAvant<TAvecProfPrincipal, 12, TAligne>>(),
       {"A@0", "AutProfPrincipal.SaisieAppGenerale@4", "AutProfPrincipal.ModifAppAutresProfs@5",
        "AutProfPrincipal.ModifPhotoEleve@6", "AutProfPrincipal.ImpressionBulletin@7",
        "AutProfPrincipal.SaisieOrientation@8", "AutProfPrincipal.ModifierMaquetteReleve@9",
        "AutProfPrincipal.AccesModeConseilDeClasse@10", "Bourrage@11", "12"}},
  };
  for (size_t i = 0; i < std::size(cas); ++i) EXPECT_EQ(cas[i].first, cas[i].second) << "case " << i;
}

template <class T>
T DepuisOctets(const std::vector<Byte>& AOctets) {
  static_assert(std::is_trivially_copyable_v<T>);
  T r;
  EXPECT_EQ(AOctets.size(), sizeof r);
  std::memcpy(static_cast<void*>(&r), AOctets.data(), sizeof r);
  return r;
}

struct TLigneBrisquet {
  model::shared::TypeAutorisationBrisquet AutBrisquet;
};
struct TAvecBrisquet : TDispositionNet<15, ap::AutBrisquet<TBrisquet>> {};
struct TAvecBrisquet9_0 : TAvant<TAvecBrisquet, 13,
                                 TDans<ap::AutBrisquet<>, 13, TRetire<ap::SaisirNiveauA2<>, ap::SaisirB2i<>>,
                                       TDans<ap::AutProfPrincipal<>, 7, TRetire<ap::AccesModeConseilDeClasse<>>,
                                             TAjoute<ap::SaisirB2iNiveauA2<Byte>>>>> {};
static_assert(
    std::is_same_v<disposition::TChampNomme<TAvecBrisquet9_0::TChampsNet, ap::AutBrisquet<>>::TRegle, TImbrique>);

TEST_F(StoredLayoutsByDifferencesInABase, ANestedRecordIsReadIntoTheRowsMemberByItsOwnRules) {
  // Flags as stored bytes: any byte but 0 is set.
  const std::vector<Byte> octets15 = {1, 0, 2, 0, 0xFF, 0, 1, 1, 0, 1, 0, 1, 0, 1, 7};
  model::shared::TypeAutorisationBrisquet attendu;
  attendu.SaisieNotes = attendu.AccesOrientation = attendu.AccesAssistantSaisie = true;
  attendu.SaisirNiveauA2 = attendu.SaisirB2i = true;
  attendu.AutProfPrincipal.ModifAppAutresProfs = attendu.AutProfPrincipal.ImpressionBulletin = true;
  attendu.AutProfPrincipal.ModifierMaquetteReleve = attendu.AutProfPrincipal.AccesModeConseilDeClasse = true;
  TLigneBrisquet x;
  EXPECT_FALSE(LireDisposition(*Courante, DepuisOctets<TAvecBrisquet>(octets15), x));
  EXPECT_EQ(x.AutBrisquet, attendu);
  EXPECT_TRUE(x.AutBrisquet.AutProfPrincipal.AccesModeConseilDeClasse);

  // Before 10.0.0, every flag set where it is stored: what it lacks reads as
  // the next layout's default, its seventh teacher flag is not read.
  const std::vector<Byte> octets13(13, 1);
  TLigneBrisquet y;
  y.AutBrisquet.SaisirB2i = y.AutBrisquet.AutProfPrincipal.AccesModeConseilDeClasse = true;
  EXPECT_FALSE(LireDisposition(*Courante, DepuisOctets<TAvecBrisquet9_0>(octets13), y));
  model::shared::TypeAutorisationBrisquet neuf;
  neuf.SaisieNotes = neuf.CreationSousService = neuf.AccesOrientation = neuf.AccesHistorique = true;
  neuf.AccesAssistantSaisie = neuf.AccesCorrecteurOrthographique = true;
  neuf.AutProfPrincipal.SaisieAppGenerale = neuf.AutProfPrincipal.ModifAppAutresProfs = true;
  neuf.AutProfPrincipal.ModifPhotoEleve = neuf.AutProfPrincipal.ImpressionBulletin = true;
  neuf.AutProfPrincipal.SaisieOrientation = neuf.AutProfPrincipal.ModifierMaquetteReleve = true;
  EXPECT_EQ(y.AutBrisquet, neuf);
}

TEST_F(StoredLayoutsByDifferencesInABase, ANestedRecordIsWrittenFromTheRowsMemberAndReadsBackTheSame) {
  TLigneBrisquet x;
  x.AutBrisquet.SaisieNotes = x.AutBrisquet.SaisirB2i = true;
  x.AutBrisquet.AutProfPrincipal.ModifPhotoEleve = x.AutBrisquet.AutProfPrincipal.AccesModeConseilDeClasse = true;
  TAvecBrisquet n;
  EXPECT_FALSE(EcrireDisposition(*Courante, x, n));
  std::vector<Byte> octets(sizeof n);
  std::memcpy(octets.data(), static_cast<const void*>(&n), sizeof n);
  EXPECT_EQ(octets, (std::vector<Byte>{1, 0, 0, 0, 0, 0, 0, 1, 0, 0, 1, 0, 0, 0, 1}));
  TLigneBrisquet relue;
  EXPECT_FALSE(LireDisposition(*Courante, n, relue));
  EXPECT_EQ(relue.AutBrisquet, x.AutBrisquet);
}

// A computed field: its stored value converted to what the function takes.
Cardinal LongueurDuTexte(const TNetXiQdr&, const String& ATexte, TRef<core::IErreur>&) {
  return static_cast<Cardinal>(ATexte.size());
}
// The UTF-16 text first: packed after the ANSI one, it would stand at an odd
// offset that its constructor may not be run at.
struct TCalcule
    : TDispositionNet<0, ch::Code<core::TypeChaineCourte5, TLecturePar<ch::NumeroDepartement<>, &LongueurDuTexte>>,
                      ch::Libelle<TypeChaineAnsiAncienne<9>, TLecturePar<ch::Ident<>, &LongueurDuTexte>>> {};

TEST_F(StoredLayoutsByDifferencesInABase, AComputedFieldTakesItsStoredValueAsItsFunctionsType) {
  TCalcule n;
  n.Libelle = TypeChaineAnsiAncienne<9>(String(u"Épinal"));
  n.Code = core::TypeChaineCourte5(u"88");
  model::shared::TypeVille x;
  EXPECT_FALSE(LireDisposition(*Courante, n, x));
  EXPECT_EQ(x.Ident, 6u);
  EXPECT_EQ(x.NumeroDepartement, 2u);
  EXPECT_EQ(x.Libelle, u"") << "read only by its function";
}

// Fixed-length texts, ANSI and UTF-16, in an unpacked record and read into the row's texts.
struct TTextes
    : TDispositionNet<13, ch::A<Byte, TIgnore>, ch::CodeCommuneInsee<TTexteAnsi<4>>, ch::Libelle<TTexteUtf16<3>>> {};
struct TTextesAlignes : TAvant<TTextes, 14, TAligne> {};

TEST_F(StoredLayoutsByDifferencesInABase, FixedLengthTextsStandAtTheirUnitsAlignmentAndReadAsText) {
  EXPECT_EQ(ChampsAplatis<TTextesAlignes>(),
            (std::vector<std::string>{"A@0", "CodeCommuneInsee@1", "Bourrage@5", "Libelle@6", "14"}));
  // Stored bytes, fillers 0xA5: "69É" in Windows-1252, "Lyo" in UTF-16 with a length of 3.
  const std::vector<Byte> octets = {0xA5, 3, '6', '9', 0xC9, 0xA5, 3, 0, 'L', 0, 'y', 0, 'o', 0};
  model::shared::TypeVille x;
  EXPECT_FALSE(LireDisposition(*Courante, DepuisOctets<TTextesAlignes>(octets), x));
  EXPECT_EQ(x.CodeCommuneInsee, u"69É");
  EXPECT_EQ(x.Libelle, u"Lyo");
}

enum class TypeEssaiGenre : Byte { G_Aucun, G_Un, G_Deux };

TEST(StoredLayoutsByDifferences, ConvertirTurnsAStoredValueIntoAnotherType) {
  const auto texte = [](const auto& AValeur) { return platform::U8(AValeur.VersChaine()); };
  struct Cas {
    const char* nom;
    std::function<std::string()> convertir;
    std::string attendu;
  };
  const Cas cas[] = {
      {"a byte into a flag", [] { bool b = false; Convertir(b, Byte(2)); return std::to_string(b); }, "1"},
      {"a zero byte into a flag", [] { bool b = true; Convertir(b, Byte(0)); return std::to_string(b); }, "0"},
      {"a flag into a byte", [] { Byte o = 0; Convertir(o, true); return std::to_string(o); }, "1"},
      {"a byte into an enumeration",
       [] { TypeEssaiGenre g{}; Convertir(g, Byte(2)); return std::to_string(static_cast<int>(g)); }, "2"},
      {"an ANSI text, cut to the capacity",
       [&] { core::TypeChaineCourte4 c; Convertir(c, TypeChaineAnsiAncienne<8>(String(u"2111ÉA"))); return texte(c); },
       "2111"},
      {"a short string into a narrower one",
       [&] { core::TypeChaineCourte3 c; Convertir(c, core::TypeChaineCourte6(u"ABCDEF")); return texte(c); }, "ABC"},
      {"an ANSI text into a shifted string",
       [&] { TChaineCourteDecalee<4> d; Convertir(d, TypeChaineAnsiAncienne<7>(String(u"AB12"))); return texte(d.Valeur()); },
       "AB12"},
      {"a shifted string into its short string, bytes and all",
       [] {
         TChaineCourteDecalee<4> d;
         d.FOctets[0] = 9;  // a length above the capacity: copied, not checked
         core::TypeChaineCourte4 c;
         Convertir(c, d);
         return std::to_string(c.FLongueur);
       },
       "9"},
      {"a text into a String", [] { String s; Convertir(s, core::TypeChaineCourte5(u"Lyon")); return platform::U8(s); },
       "Lyon"},
      {"an ANSI text of a damaged length",
       [&] {
         TypeChaineAnsiAncienne<4> a;
         a.FLongueur = 7;
         core::TypeChaineCourte3 c;
         try {
           Convertir(c, a);
         } catch (const core::EChaineCourteInvalide&) {
           return std::string("raised");
         }
         return texte(c);
       },
       "raised"},
  };
  for (const Cas& c : cas) EXPECT_EQ(c.convertir(), c.attendu) << c.nom;
}

}  // namespace
}  // namespace formats::shared::net_xi_qdr_disposition_test

#include "formats/product/NetTableVlq.h"

#include <gtest/gtest.h>

#include <cstring>

#include "core/EssaiResultat_test.h"
#include "formats/product/EssaiBaseVlq_test.h"
#include "objectdb/CommandesModification.h"
#include "platform/Texte.h"

namespace formats::product {
namespace {

using core::TypeVersion;
using essai::TBaseVlqEssai;
namespace as = model::assessment;
namespace sl = model::schoollife;

const TTableRegistreVlq& TableDeNom(const String& ANom) {
  for (const TTableRegistreVlq& t : RegistreTablesVlq())
    if (t.Nom == ANom) return t;
  throw std::logic_error("no such product table");
}

// A school in every product table, written into memory.
struct TEcoleEcrite {
  TBaseVlqEssai Source;
  std::vector<uint8_t> Octets;
  explicit TEcoleEcrite(const std::function<void(TBaseVlqEssai&)>& AAvant = {}) {
    EXPECT_TRUE(core::essai::SansErreur(Source.Net->CreerBaseMemoire(true)));
    essai::RemplirEcole(*Source.Xi);
    if (AAvant) AAvant(Source);
    Octets = Ecrire(Source);
  }
  static std::vector<uint8_t> Ecrire(TBaseVlqEssai& ABase) {
    auto f = essai::Formateur();
    EXPECT_FALSE(ABase.Net->EcrireBase(f.get()));
    return essai::Octets(*f);
  }
};

using essai::Flux;

size_t Chercher(const std::vector<uint8_t>& AOctets, const std::string& AMotif, size_t ADepuis = 0) {
  const auto it = std::search(AOctets.begin() + static_cast<std::ptrdiff_t>(ADepuis), AOctets.end(), AMotif.begin(),
                              AMotif.end());
  return it == AOctets.end() ? std::string::npos : static_cast<size_t>(it - AOctets.begin());
}
// A binary formatter's string: Int32 byte count, then UTF-8.
std::string ChaineStockee(const String& AChaine) {
  const std::string u = platform::U8(AChaine);
  const auto n = static_cast<uint32_t>(u.size());
  return std::string(reinterpret_cast<const char*>(&n), 4) + u;
}

TEST(ProductTables, AWholeSchoolReadsBackWithItsRowsIdentsFieldsAndReferencesAndWritesTheSameBytes) {
  TEcoleEcrite e([](TBaseVlqEssai& b) {
    // Enciphered blocks travel as they are.
    as::TypeEleve eleve = *b.Xi->XiEleve()->Lire(1);
    for (size_t i = 0; i < sizeof eleve.Login; ++i) reinterpret_cast<uint8_t*>(&eleve.Login)[i] = uint8_t(i * 7 + 1);
    for (size_t i = 0; i < sizeof eleve.MotDePasse; ++i) reinterpret_cast<uint8_t*>(&eleve.MotDePasse)[i] = uint8_t(255 - i);
    b.Xi->XiEleve()->ModifierArticle(1, eleve);
    // A new company is extracted: the source's first one leaves the selection.
    b.Xi->XiEntreprise()->ModifierExtraction(1, false);
  });
  TBaseVlqEssai r;
  auto f = Flux(e.Octets);
  ASSERT_FALSE(r.Net->LireBaseDepuisStream(f.get()));

  Cardinal references = 0, rangees = 0;
  for (const TTableRegistreVlq& t : RegistreTablesVlq()) {
    objectdb::TXiClientServeur_* a = e.Source.Table(t);
    objectdb::TXiClientServeur_* b = r.Table(t);
    ASSERT_GE(a->NombreArticles(), 1u) << platform::U8(t.Nom);
    ASSERT_EQ(b->NombreArticles(), a->NombreArticles()) << platform::U8(t.Nom);
    EXPECT_EQ(b->CompteurIdent(), a->CompteurIdent()) << platform::U8(t.Nom);
    rangees += a->NombreArticles();
    for (Cardinal n = 1; n <= a->NombreArticles(); ++n) {
      EXPECT_EQ(b->NumeroEnIdent(n), a->NumeroEnIdent(n)) << platform::U8(t.Nom);
      void* x = a->AllouerBufferTemporaire();
      void* y = b->AllouerBufferTemporaire();
      ASSERT_TRUE(a->GetContenuArticle_(n, x) && b->GetContenuArticle_(n, y));
      for (size_t i = 0; i < a->Referencements().size(); ++i) {
        EXPECT_EQ(b->Referencements()[i]->Valeur(y), a->Referencements()[i]->Valeur(x))
            << platform::U8(t.Nom) << " " << platform::U8(a->Referencements()[i]->FChamp->FNomChamp);
        if (a->Referencements()[i]->Valeur(x) != 0) ++references;
      }
      a->LibererBufferTemporaire(x);
      b->LibererBufferTemporaire(y);
    }
  }
  // The fixture does fill the tables and cross them.
  EXPECT_GT(rangees, 240u);
  EXPECT_GT(references, 50u);
  const as::TypeEleve& x = *e.Source.Xi->XiEleve()->Lire(1);
  const as::TypeEleve& y = *r.Xi->XiEleve()->Lire(1);
  EXPECT_EQ(y.Nom, x.Nom);
  EXPECT_EQ(y.DateEntreeEtablissement, x.DateEntreeEtablissement);
  EXPECT_EQ(std::memcmp(&y.Login, &x.Login, sizeof x.Login), 0);
  EXPECT_EQ(std::memcmp(&y.MotDePasse, &x.MotDePasse, sizeof x.MotDePasse), 0);
  // Received companies and tutors are marked so; the source's are not.
  EXPECT_TRUE(r.Xi->XiEntreprise()->Lire(1)->EStExtrait);
  EXPECT_FALSE(e.Source.Xi->XiEntreprise()->Lire(1)->EStExtrait);
  EXPECT_TRUE(r.Xi->XiMaitreDeStage()->Lire(2)->EstExtrait);

  EXPECT_EQ(TEcoleEcrite::Ecrire(r), e.Octets);
}

TEST(ProductTables, TheBaseFileBeginsWithItsSignatureAndVersionAndEachTableNamesItsClassAndMarksItsRows) {
  TEcoleEcrite e;
  const std::vector<uint8_t>& o = e.Octets;
  // One block: its size, then the file.
  ASSERT_GT(o.size(), 300u);
  EXPECT_EQ(std::vector<uint8_t>(o.begin() + 4, o.begin() + 8), (std::vector<uint8_t>{0x50, 0x0B, 0x01, 0x00}));
  const Cardinal attendue[] = {12, 0, 0, 17};
  for (size_t i = 0; i < 4; ++i) {
    Cardinal v;
    std::memcpy(&v, o.data() + 4 + 260 + 4 * i, 4);
    EXPECT_EQ(v, attendue[i]);
  }
  for (const TTableRegistreVlq& t : RegistreTablesVlq()) {
    const size_t p = Chercher(o, ChaineStockee(u"DATA") + ChaineStockee(NomStockeVlq(t)) +
                                     ChaineStockee(u"TNet" + String(t.Nom)));
    ASSERT_NE(p, std::string::npos) << platform::U8(t.Nom);
    // After the names: the record size, the counter, the count, then the marker.
    const size_t debut = p + ChaineStockee(u"DATA").size() + ChaineStockee(NomStockeVlq(t)).size() +
                         ChaineStockee(u"TNet" + String(t.Nom)).size();
    EXPECT_EQ(std::vector<uint8_t>(o.begin() + debut + 12, o.begin() + debut + 16),
              (std::vector<uint8_t>{0x41, 0x72, 0x54, 0x69}))
        << platform::U8(t.Nom);
  }
}

TEST(ProductTables, AKindOfMoveCreatedByACommandTakesTheRowCountAsItsOrderInMemoryOnly) {
  TEcoleEcrite e;
  TBaseVlqEssai r;
  auto f = Flux(e.Octets);
  ASSERT_FALSE(r.Net->LireBaseDepuisStream(f.get()));
  // The order is not stored.
  EXPECT_EQ(r.Xi->XiNature()->Lire(1)->Ordre, 0u);
  const auto numero = TableDeNom(u"Nature").Position;

  sl::TypeNature n;
  n.Ident = 50;
  n.Libelle = u"Passage";
  n.Ordre = 17;
  const Cardinal cree = e.Source.Xi->XiNature()->CreerArticle(n);
  auto commande = core::Creer<objectdb::TCommandeModificationArticle>(e.Source.Net->NetXiVlq(numero),
                                                                        objectdb::TypeNetCommande::C, cree);
  const bool modifieeAvant = r.Net->GetSessionModifiee();
  ASSERT_FALSE(r.Net->NetXiVlq(numero)->TraiterCommandeModification(commande.get()));
  const Cardinal recu = r.Xi->XiNature()->IdentEnNumero(50);
  ASSERT_NE(recu, 0u);
  EXPECT_EQ(r.Xi->XiNature()->Lire(recu)->Libelle, n.Libelle);
  EXPECT_EQ(r.Xi->XiNature()->Lire(recu)->Ordre, 3u);
  EXPECT_EQ(r.Net->GetSessionModifiee(), modifieeAvant);
}

TEST(ProductTables, OnlyTheDeclaredMemoryFieldsAreLeftOutOfTheStoredRecords) {
  struct Cas {
    const char16_t* table;
    const char16_t* champ;
  };
  const Cas absents[] = {{u"Entreprise", u"EStExtrait"}, {u"MaitreDeStage", u"EstExtrait"}, {u"Nature", u"Ordre"},
                         {u"Eleve", u"EstExtrait"},      {u"Classe", u"EstExtrait"},      {u"Groupe", u"EstExtrait"}};
  for (const Cas& c : absents) EXPECT_EQ(TableDeNom(c.table).Enregistrement().Champ(c.champ), nullptr);
  EXPECT_NE(TableDeNom(u"Nature").Enregistrement().Champ(u"Libelle"), nullptr);
  EXPECT_NE(TableDeNom(u"Classe").Enregistrement().Champ(u"EstExtraitPostBac"), nullptr);
  // Every other table stores its whole row.
  Integer complets = 0;
  for (const TTableRegistreVlq& t : RegistreTablesVlq())
    if (t.Enregistrement().Champs.size() == t.Article().Champs.size()) ++complets;
  EXPECT_EQ(complets, kNombreTablesVlq - 6);
}


// ---- a table that refers to its own rows, on a base of its own ----

struct TypeNoeudEssai {
  Cardinal Ident = 0;
  Cardinal NumeroPere = 0;
  String Nom;
  bool Marque = false;  // memory only
};
QUORVEL_DECRIRE_RECORD(TypeNoeudEssai, Ident, NumeroPere, Nom, Marque)

class TXiNoeudEssai : public objectdb::TXiConvention<TypeNoeudEssai> {
 public:
  void InitialiserReferencement() override {
    TXiConvention::InitialiserReferencement();
    DeclarerReference(u"NumeroPere", this, true);
  }
};

}  // namespace
}  // namespace formats::product

QUORVEL_CHAMPS_MEMOIRE_VLQ(formats::product::TypeNoeudEssai, &formats::product::TypeNoeudEssai::Marque);

namespace formats::product {
namespace {

struct TDeclNetNoeudEssai {
  using Xi = TXiNoeudEssai;
};
class TNetNoeudEssai final : public TNetTableVlq<TDeclNetNoeudEssai> {
  QUORVEL_CLASSE(TNetNoeudEssai, TNetTableVlqBase)

 public:
  using TNetTableVlq::TNetTableVlq;
};

class TBaseXiNoeuds : public objectdb::TBaseXi {
 public:
  TBaseXiNoeuds() : TBaseXi(0) { Construire(); }
  void InstancierTables() override { Noeuds = Ajouter(std::make_unique<TXiNoeudEssai>()); }
  TXiNoeudEssai* Noeuds = nullptr;
};

class TNetBaseNoeuds : public objectdb::TNetBaseMonoFichier {
 public:
  explicit TNetBaseNoeuds(TBaseXiNoeuds& ABase)
      : objectdb::TNetBaseMonoFichier(
            +[](objectdb::TNetBase* B) { return std::make_unique<objectdb::TNetControleBase>(B, u".vlq"); },
            essai::ListeFormatsVlq(false)) {
    SetVersionEcriture(VersionBaseVlq());
    SetBaseXi(&ABase);
  }
  ~TNetBaseNoeuds() override { SetBaseXi(nullptr); }

 protected:
  void DeclarerNetDonnees() override {
    formats::shared::EnregistrerNetXi(*this, formats::shared::ClasseNetXi<TNetNoeudEssai>(), typeid(TXiNoeudEssai),
                                      u"NOEUD", GetSuffixe(), TypeVersion(12));
  }
};

TEST(ProductTables, ReferencesToTheTablesOwnRowsResolveOnceTheSectionIsReadAndMemoryFieldsSurviveACommand) {
  TBaseXiNoeuds a;
  TNetBaseNoeuds na(a);
  ASSERT_FALSE(na.CreerBaseMemoire(true));
  // The first row's father comes after it in the section.
  const Cardinal idents[] = {10, 20, 30};
  for (Cardinal i : idents) {
    TypeNoeudEssai n;
    n.Ident = i;
    n.Nom = u"N" + platform::U16(std::to_string(i));
    n.Marque = true;
    a.Noeuds->CreerArticle(n);
  }
  a.Noeuds->SetCompteurIdent(30);
  auto pere = [&](Cardinal ANumero, Cardinal APere) {
    TypeNoeudEssai n = *a.Noeuds->Lire(ANumero);
    n.NumeroPere = APere;
    a.Noeuds->ModifierArticle(ANumero, n);
  };
  pere(1, 3);
  pere(2, 1);
  auto f = essai::Formateur();
  ASSERT_FALSE(na.EcrireBase(f.get()));
  static_cast<core::TMemoryStream*>(f->Stream())->SetPosition(0);

  TBaseXiNoeuds b;
  TNetBaseNoeuds nb(b);
  ASSERT_FALSE(nb.LireBaseDepuisStream(f.get()));
  ASSERT_EQ(b.Noeuds->NombreArticles(), 3u);
  EXPECT_EQ(b.Noeuds->Lire(1)->NumeroPere, 3u);
  EXPECT_EQ(b.Noeuds->Lire(2)->NumeroPere, 1u);
  EXPECT_EQ(b.Noeuds->Lire(3)->NumeroPere, 0u);
  EXPECT_FALSE(b.Noeuds->Lire(1)->Marque);  // not stored

  // A received change keeps what the row holds in memory only.
  TypeNoeudEssai n = *b.Noeuds->Lire(2);
  n.Marque = true;
  b.Noeuds->ModifierArticle(2, n);
  pere(2, 3);
  auto commande = core::Creer<objectdb::TCommandeModificationArticle>(
      na.GetNetDonneeDuNom(u"NOEUD")->CommeNetXi(), objectdb::TypeNetCommande::M, 2);
  ASSERT_FALSE(nb.GetNetDonneeDuNom(u"NOEUD")->TraiterCommandeModification(commande.get()));
  EXPECT_EQ(b.Noeuds->Lire(2)->NumeroPere, 3u);
  EXPECT_TRUE(b.Noeuds->Lire(2)->Marque);
}

}  // namespace
}  // namespace formats::product

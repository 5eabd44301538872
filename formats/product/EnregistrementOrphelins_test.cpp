// A save loses no row: a reference to a row that no longer exists is written
// as ident 0, every row is written whole, and the errors say which tables
// held such references.
#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "core/EssaiResultat_test.h"
#include "formats/product/EssaiBaseVlq_test.h"
#include "model/shared/TableQdr_Professeur.h"
#include "platform/Texte.h"

namespace formats::product::enregistrement_orphelins_test {
namespace {

using essai::TBaseVlqEssai;

// A number that no row of any table of the fixture school has.
constexpr Cardinal kNumeroSansArticle = 9999;

struct TReferencePerdue {
  objectdb::TXiClientServeur_* Table;
  Cardinal Ident;           // of the row holding it
  size_t Referencement;     // its position among the table's references
};

String Arbre(const TRef<core::IErreur>& AErreur) {
  String r;
  if (!AErreur) return r;
  r += AErreur->GetMessage() + u"\n";
  for (auto& d : AErreur->Descendants()) r += d->GetMessage() + u"\n";
  return r;
}

class DanglingReferences : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(core::essai::SansErreur(Source.Net->CreerBaseMemoire(true)));
    essai::RemplirEcole(*Source.Xi);
  }

  // Points the first by-number reference of ATable's first row at no row.
  bool Perdre(objectdb::TXiClientServeur_* ATable) {
    const auto numeros = ATable->ListeArticlesParIdent();
    if (numeros.empty()) return false;
    void* a = ATable->AllouerBufferTemporaire();
    bool fait = false;
    if (ATable->GetContenuArticle_(numeros[0], a)) {
      const auto& refs = ATable->Referencements();
      for (size_t i = 0; i < refs.size() && !fait; ++i) {
        if (refs[i]->FParIdent || refs[i]->Valeur(a) == 0 || !refs[i]->TableReferencee(a)) continue;
        refs[i]->SetValeur(a, kNumeroSansArticle);
        fait = ATable->ModifierArticle_Untyped(numeros[0], a);
        if (fait) Perdues.push_back({ATable, ATable->GetIdent_(a), i});
      }
    }
    ATable->LibererBufferTemporaire(a);
    return fait;
  }

  std::map<String, Cardinal> Effectifs(TBaseVlqEssai& ABase) {
    std::map<String, Cardinal> r;
    for (Integer i = 0; i < ABase.Xi->NombreTables(); ++i) {
      objectdb::TXiClientServeur_* t = ABase.Xi->GetTableParIndice(i);
      r[t->ClassName()] = t->NombreArticles();
    }
    return r;
  }

  TBaseVlqEssai Source;
  std::vector<TReferencePerdue> Perdues;
};

TEST_F(DanglingReferences, EveryRowIsSavedAndReloadedWithIdentZeroInTheLostReferencesAndTheErrorsReported) {
  // A teacher whose civility names no row: the case that used to leave the
  // teacher out of the file.
  auto& professeurs = *Source.Xi->XiProfesseur();
  model::shared::TypeProfesseur p;
  professeurs.InitialiserArticle(p);
  p.Ident = professeurs.CompteurIdent() + 1;
  professeurs.SetCompteurIdent(p.Ident);
  p.Nom = u"Durand";
  p.NumeroCivilite = kNumeroSansArticle;
  ASSERT_NE(professeurs.CreerArticle(p), 0u);
  const Cardinal identProfesseur = p.Ident;

  // Two product tables of different families of rows as well.
  size_t perdues = 0;
  for (const TTableRegistreVlq& t : RegistreTablesVlq()) {
    if (perdues == 2) break;
    if (Perdre(Source.Table(t))) ++perdues;
  }
  ASSERT_EQ(perdues, 2u);
  const auto avant = Effectifs(Source);

  auto f = essai::Formateur();
  f->WriteString(u"ECOLE");
  const TRef<core::IErreur> erreur = Source.Net->EcrireBase(f.get());
  const String messages = Arbre(erreur);
  // Reported, naming each table whose reference was lost.
  EXPECT_NE(messages.find(u"Erreur écriture données de la table PROFESSEUR"), String::npos) << platform::U8(messages);
  EXPECT_NE(messages.find(u"TXiCivilite - Numero = 9999"), String::npos) << platform::U8(messages);
  for (const TReferencePerdue& r : Perdues)
    EXPECT_NE(messages.find(u"Erreur conversion sérialisation " + r.Table->ClassName()), String::npos)
        << platform::U8(r.Table->ClassName()) << "\n" << platform::U8(messages);

  TBaseVlqEssai relue;
  auto lecture = essai::Flux(essai::Octets(*f));
  const TResultatBaseRecue lu = LireBaseRecue(*relue.Net, *lecture);
  ASSERT_TRUE(lu.Reussie()) << platform::U8(lu.Message);
  EXPECT_EQ(Effectifs(relue), avant);

  auto& relus = *relue.Xi->XiProfesseur();
  const Cardinal n = relus.IdentEnNumero(identProfesseur);
  ASSERT_NE(n, 0u) << "the teacher was dropped";
  EXPECT_EQ(relus.Get(n).Nom.VersChaine(), u"Durand");
  EXPECT_EQ(relus.Get(n).NumeroCivilite, 0u);

  for (const TReferencePerdue& r : Perdues) {
    SCOPED_TRACE(platform::U8(r.Table->ClassName()));
    objectdb::TXiClientServeur_* t = nullptr;
    for (Integer i = 0; i < relue.Xi->NombreTables() && !t; ++i)
      if (relue.Xi->GetTableParIndice(i)->ClassName() == r.Table->ClassName()) t = relue.Xi->GetTableParIndice(i);
    ASSERT_NE(t, nullptr);
    const Cardinal numero = t->IdentEnNumero(r.Ident);
    ASSERT_NE(numero, 0u) << "the row was dropped";
    void* a = t->AllouerBufferTemporaire();
    ASSERT_TRUE(t->GetContenuArticle_(numero, a));
    EXPECT_EQ(t->Referencements()[r.Referencement]->Valeur(a), 0u);
    t->LibererBufferTemporaire(a);
  }
}

}  // namespace
}  // namespace formats::product::enregistrement_orphelins_test

// Bases of an earlier layout revision, on a test layout: the product's
// layout whose first revision had a family record of other fields and
// widths and a class membership of narrower numbers. A base file of that
// revision is the product's base file with those two sections (and the
// revision item) written as that revision wrote them.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "core/ChaineCourte.h"
#include "core/EssaiResultat_test.h"
#include "formats/product/DispositionVlq.h"
#include "formats/product/EssaiBaseVlq_test.h"
#include "model/assessment/TableVlq_Eleve.h"
#include "model/assessment/TableVlq_Famille.h"
#include "model/assessment/TableVlq_RelationClasseEleve.h"
#include "platform/Texte.h"

namespace formats::product::revisions_disposition_vlq_test {
namespace {

using essai::TBaseVlqEssai;
namespace as = model::assessment;
namespace fs = std::filesystem;

String Remplacer(String ATexte, const String& AAncien, const String& ANouveau) {
  const size_t p = ATexte.find(AAncien);
  EXPECT_NE(p, String::npos) << platform::U8(AAncien);
  if (p != String::npos) ATexte.replace(p, AAncien.size(), ANouveau);
  return ATexte;
}

constexpr char16_t kFamille[] =
    u"\n1 FAMILLE TNetFamille created 12.0.0.0\n  Ident Cardinal 4\n  Nom TypeChaineCourte16 34\n"
    u"  GenreFamille TypeGenreFamille 1\n";
constexpr char16_t kRelation[] = u"  NumeroEleve Cardinal 4 -> TXiEleve\n  DateDebut Double 8\n";

// The first revision of the test layout, with AFamille's fields for the family.
String PremiereRevision(const String& AFamille = u"  Ident Cardinal 4\n  Nom TypeChaineCourte30 62\n  Ancien Word 2\n"
                                                 u"  Note string 4\n") {
  String d = Remplacer(DocumentDispositionVlq(), kFamille, u"\n1 FAMILLE TNetFamille created 12.0.0.0\n" + AFamille);
  return Remplacer(d, kRelation, u"  NumeroEleve Word 2 -> TXiEleve\n  DateDebut Single 4\n");
}

// The test layout: that first revision, then the product's layout.
const TRevisionsDispositionVlq& RevisionsEssai() {
  static const TRevisionsDispositionVlq r(FusionnerDispositionVlq(PremiereRevision(), DocumentDispositionVlq()));
  return r;
}

// A base of the test layout.
struct TBaseEssaiRevisions : TBaseVlqEssai {
  explicit TBaseEssaiRevisions(const TRevisionsDispositionVlq& ARevisions = RevisionsEssai()) {
    Net->SetRevisionsDisposition(&ARevisions, EmpreinteDispositionVlq());
  }
};

struct TDossierTemporaire {
  fs::path Chemin = fs::temp_directory_path() / ("revisions_vlq_" + std::to_string(::getpid()));
  TDossierTemporaire() { fs::create_directories(Chemin); }
  ~TDossierTemporaire() {
    std::error_code e;
    fs::remove_all(Chemin, e);
  }
};

std::vector<uint8_t> LireFichier(const fs::path& AChemin) {
  std::ifstream f(AChemin, std::ios::binary);
  return {std::istreambuf_iterator<char>(f), {}};
}
void EcrireFichier(const fs::path& AChemin, const std::vector<uint8_t>& AOctets) {
  std::ofstream(AChemin, std::ios::binary).write(reinterpret_cast<const char*>(AOctets.data()),
                                                static_cast<std::streamsize>(AOctets.size()));
}

// The content of the item ANom of class AClasse in a base file's bytes.
void RemplacerDonnee(std::vector<uint8_t>& AOctets, const char* ANom, const char* AClasse,
                     const std::vector<uint8_t>& AContenu) {
  std::vector<uint8_t> motif = essai::ChaineStockee(ANom);
  const std::vector<uint8_t> classe = essai::ChaineStockee(AClasse);
  motif.insert(motif.end(), classe.begin(), classe.end());
  const auto it = std::search(AOctets.begin(), AOctets.end(), motif.begin(), motif.end());
  ASSERT_NE(it, AOctets.end()) << ANom;
  const auto taille = static_cast<size_t>(it - AOctets.begin()) + motif.size();
  uint32_t n = 0;
  std::memcpy(&n, &AOctets[taille], 4);
  AOctets.erase(AOctets.begin() + static_cast<std::ptrdiff_t>(taille + 4),
                AOctets.begin() + static_cast<std::ptrdiff_t>(taille + 4 + n));
  AOctets.insert(AOctets.begin() + static_cast<std::ptrdiff_t>(taille + 4), AContenu.begin(), AContenu.end());
  n = static_cast<uint32_t>(AContenu.size());
  std::memcpy(&AOctets[taille], &n, 4);
}

template <class T>
void Ecrire(core::IFormatter& AFormateur, const T& AValeur) {
  core::CreerSerialisateurParametre(core::DescriptionSiConnue<T>())->SerialisateurNatif()->Ecrire(&AValeur, AFormateur,
                                                                                                 true);
}

// Cut to 16, the names still differ (the families' index is unique).
String NomLong(Cardinal AIdent) { return u"Famille " + platform::U16(std::to_string(AIdent)) + u" au nom assez long"; }

// The family section as the first revision wrote it: Ident, Nom (30), Ancien, Note.
std::vector<uint8_t> FamillesPremiereRevision() {
  auto f = essai::Formateur();
  f->WriteCardinal(7);
  f->WriteInteger(2);
  for (Cardinal i = 1; i <= 2; ++i) {
    f->WriteCardinal(objectdb::kTagArticleEcrit);
    f->WriteCardinal(i);
    Ecrire<core::TypeChaineCourte30>(*f, core::TypeChaineCourte30(NomLong(i)));
    Ecrire<core::Word>(*f, static_cast<core::Word>(1000 + i));
    f->WriteString(u"note " + platform::U16(std::to_string(i)));
  }
  return essai::Octets(*f);
}

// The class memberships as the first revision wrote them: Ident, the class's
// ident, the student's as a Word, DateDebut as a Single, DateFin.
std::vector<uint8_t> RelationsPremiereRevision() {
  auto f = essai::Formateur();
  f->WriteCardinal(2);
  f->WriteInteger(2);
  for (Cardinal i = 1; i <= 2; ++i) {
    f->WriteCardinal(objectdb::kTagArticleEcrit);
    f->WriteCardinal(i);
    f->WriteCardinal(1);
    Ecrire<core::Word>(*f, static_cast<core::Word>(3 - i));
    Ecrire<float>(*f, 40000.5f + static_cast<float>(i));
    Ecrire<double>(*f, 40100.0 + i);
  }
  return essai::Octets(*f);
}

// A school of the product's layout, as a base file's bytes.
std::vector<uint8_t> BaseCourante(const fs::path& ADossier) {
  TBaseVlqEssai source;
  EXPECT_TRUE(core::essai::SansErreur(source.Net->CreerBaseMemoire(false)));
  essai::RemplirEcole(*source.Xi);
  const fs::path fichier = ADossier / "source.vlq";
  EXPECT_TRUE(core::essai::SansErreur(source.Net->CreerFichiersBase(platform::U16(fichier.string()))));
  source.Net->FermerBase();
  return LireFichier(fichier);
}

// That school as the first revision of ARevisions wrote it, its item holding AMarque.
std::vector<uint8_t> BasePremiereRevision(const fs::path& ADossier, const String& AMarque) {
  std::vector<uint8_t> o = BaseCourante(ADossier);
  RemplacerDonnee(o, "DISPOSITIONVLQ", "TNetDonneeDispositionVlq", essai::ChaineStockee(platform::U8(AMarque)));
  RemplacerDonnee(o, "FAMILLE", "TNetFamille", FamillesPremiereRevision());
  RemplacerDonnee(o, "RELATIONCLASSEELEVE", "TNetRelationClasseEleve", RelationsPremiereRevision());
  return o;
}

// The stream a database server sends of those bytes.
std::vector<uint8_t> Flux(const std::vector<uint8_t>& ABase) {
  auto f = essai::Formateur();
  f->WriteString(u"ECOLE");
  core::TMemoryStream m(ABase);
  f->WriteStream(m);
  return essai::Octets(*f);
}

TResultatBaseRecue Recevoir(TBaseVlqEssai& ABase, const std::vector<uint8_t>& AOctets) {
  auto f = essai::Flux(AOctets);
  return LireBaseRecue(*ABase.Net, *f);
}

// The rows of the first revision, converted.
void VerifierConversion(TBaseVlqEssai& ABase) {
  auto& x = *ABase.Xi;
  ASSERT_EQ(x.XiFamille()->NombreArticles(), 2u);
  as::TypeFamille neuve;
  x.XiFamille()->InitialiserArticle(neuve);
  for (Cardinal n = 1; n <= 2; ++n) {
    const as::TypeFamille& f = *x.XiFamille()->Lire(n);
    EXPECT_EQ(f.Ident, n);
    // Cut to the current width.
    EXPECT_EQ(f.Nom.VersChaine(), NomLong(n).substr(0, 16));
    // Added since: what a new row holds.
    EXPECT_EQ(f.GenreFamille, neuve.GenreFamille);
  }
  EXPECT_EQ(x.XiFamille()->CompteurIdent(), 7u);
  auto* relations = x.XiRelationClasseEleve();
  ASSERT_EQ(relations->NombreArticles(), 2u);
  for (Cardinal n = 1; n <= 2; ++n) {
    const as::TypeRelationClasseEleve& r = *relations->Lire(n);
    EXPECT_EQ(r.Ident, n);
    // Widened, then from ident to number as ever.
    ASSERT_NE(r.NumeroEleve, 0u);
    EXPECT_EQ(x.XiEleve()->NumeroEnIdent(r.NumeroEleve), 3 - n);
    EXPECT_EQ(x.XiClasse()->NumeroEnIdent(r.NumeroClasse), 1u);
    EXPECT_EQ(r.DateDebut, 40000.5 + n);
    EXPECT_EQ(r.DateFin, 40100.0 + n);
  }
  // The rest as it was written.
  EXPECT_EQ(x.XiEleve()->NombreArticles(), essai::kRangees);
  for (const TTableRegistreVlq& t : RegistreTablesVlq())
    EXPECT_FALSE(dynamic_cast<TNetTableVlqBase&>(*ABase.Net->NetXiVlq(t.Position)).LitUneDispositionAncienne());
}

TEST(EarlierLayoutRevision, TheTestLayoutHasTwoRevisionsTheLatestBeingTheProducts) {
  const TRevisionsDispositionVlq& r = RevisionsEssai();
  ASSERT_EQ(r.Derniere(), 2);
  EXPECT_EQ(r.Document(1), PremiereRevision());
  EXPECT_EQ(r.Empreinte(2), EmpreinteDispositionVlq());
}

TEST(EarlierLayoutRevision, ABaseFileOfTheFirstRevisionLoadsConvertedAndIsWrittenBackInTheLatest) {
  TDossierTemporaire dossier;
  const fs::path fichier = dossier.Chemin / "ancienne.vlq";
  EcrireFichier(fichier, BasePremiereRevision(dossier.Chemin, RevisionsEssai().Empreinte(1)));
  TBaseEssaiRevisions e;
  ASSERT_TRUE(core::essai::SansErreur(e.Net->LireBaseDepuisFichiers(platform::U16(fichier.string()))));
  EXPECT_EQ(e.Net->RevisionLue(), 1);
  VerifierConversion(e);

  // Written again: the latest revision, read as it is.
  auto w = essai::Formateur();
  ASSERT_FALSE(e.Net->EcrireBase(w.get()));
  const std::vector<uint8_t> ecrit = essai::Octets(*w);
  const std::string marque = "2:" + platform::U8(EmpreinteDispositionVlq());
  EXPECT_NE(std::search(ecrit.begin(), ecrit.end(), marque.begin(), marque.end()), ecrit.end());
  TBaseEssaiRevisions relue;
  auto r = essai::Flux(ecrit);
  ASSERT_TRUE(core::essai::SansErreur(relue.Net->LireBaseDepuisStream(r.get())));
  EXPECT_EQ(relue.Net->RevisionLue(), 2);
  VerifierConversion(relue);
}

TEST(EarlierLayoutRevision, TheStreamOfADatabaseServerOfTheFirstRevisionIsConvertedTheSameWay) {
  TDossierTemporaire dossier;
  const auto octets = Flux(BasePremiereRevision(dossier.Chemin, u"1:" + RevisionsEssai().Empreinte(1)));
  TBaseEssaiRevisions e;
  const TResultatBaseRecue lu = Recevoir(e, octets);
  ASSERT_TRUE(lu.Reussie()) << platform::U8(lu.Message);
  EXPECT_EQ(e.Net->RevisionLue(), 1);
  VerifierConversion(e);
}

TEST(EarlierLayoutRevision, ALaterUnknownOrUnreadableRevisionIsRefusedWithItsCauseAndLeavesNothing) {
  // The first revision with a field of a type this program no longer has,
  // and with a parameter block of other fields.
  static const TRevisionsDispositionVlq typeInconnu(FusionnerDispositionVlq(
      PremiereRevision(u"  Ident Cardinal 4\n  Nom TypeChaineCourte30 62\n  Ancien TypeInconnu 3\n"),
      DocumentDispositionVlq()));
  static const TRevisionsDispositionVlq blocChange(FusionnerDispositionVlq(
      Remplacer(PremiereRevision(), u"\nblock NOTATION\n  GenreHyperNoteParDefaut Byte 1\n",
                u"\nblock NOTATION\n  GenreHyperNoteParDefaut Word 2\n"),
      DocumentDispositionVlq()));
  const String derniere = EmpreinteDispositionVlq();
  struct Cas {
    const char* nom;
    const TRevisionsDispositionVlq* revisions;
    String marque;
    const char16_t* cause;
  };
  const Cas cas[] = {
      {"a later revision", &RevisionsEssai(), u"3:" + derniere, u"plus récent"},
      {"a number its digest is not", &RevisionsEssai(), u"1:" + derniere, u"inconnue"},
      {"an unknown digest", &RevisionsEssai(), EmpreinteDocument(u"autre"), u"inconnue"},
      {"no number", &RevisionsEssai(), u":" + RevisionsEssai().Empreinte(1), u"inconnue"},
      {"a type no longer known", &typeInconnu, typeInconnu.Empreinte(1), u"TypeInconnu 3, inconnu de ce programme"},
      {"a parameter block changed", &blocChange, blocChange.Empreinte(1), u"bloc de paramètres NOTATION"},
  };
  TDossierTemporaire dossier;
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    TBaseEssaiRevisions e(*c.revisions);
    const TResultatBaseRecue lu = Recevoir(e, Flux(BasePremiereRevision(dossier.Chemin, c.marque)));
    EXPECT_EQ(lu.Resultat, TypeResultatBaseRecue::brEchec);
    EXPECT_NE(lu.Message.find(c.cause), String::npos) << platform::U8(lu.Message);
    EXPECT_FALSE(e.Net->GetEstChargee());
    EXPECT_EQ(e.Xi->XiEleve()->NombreArticles(), 0u);
    EXPECT_EQ(e.Xi->XiFamille()->NombreArticles(), 0u);
    for (const TTableRegistreVlq& t : RegistreTablesVlq())
      EXPECT_FALSE(dynamic_cast<TNetTableVlqBase&>(*e.Net->NetXiVlq(t.Position)).LitUneDispositionAncienne());
  }
}

// The item's revision number has one to six digits, 0 naming none; with
// any other prefix the whole mark is taken for a digest, unknown.
TEST(EarlierLayoutRevision, TheItemsRevisionNumberHasOneToSixDigits) {
  const String premiere = RevisionsEssai().Empreinte(1);
  const struct {
    String marque;
    bool lue;
  } cas[] = {
      {u"000001:" + premiere, true}, {u"0:" + premiere, true},   {u"0000001:" + premiere, false},
      {u"1x:" + premiere, false},    {u"-1:" + premiere, false}, {u"1:" + premiere.substr(1), false},
  };
  TDossierTemporaire dossier;
  for (const auto& c : cas) {
    SCOPED_TRACE(platform::U8(c.marque.substr(0, 12)));
    TBaseEssaiRevisions e;
    const TResultatBaseRecue lu = Recevoir(e, Flux(BasePremiereRevision(dossier.Chemin, c.marque)));
    if (c.lue) {
      ASSERT_TRUE(lu.Reussie()) << platform::U8(lu.Message);
      EXPECT_EQ(e.Net->RevisionLue(), 1);
      VerifierConversion(e);
    } else {
      EXPECT_EQ(lu.Resultat, TypeResultatBaseRecue::brEchec);
      EXPECT_NE(lu.Message.find(u"inconnue de ce programme (" + c.marque + u")"), String::npos)
          << platform::U8(lu.Message);
    }
  }
}

TEST(EarlierLayoutRevision, ABaseOfTheLatestRevisionIsReadWithTheCurrentRecordsAsBefore) {
  TDossierTemporaire dossier;
  const std::vector<uint8_t> octets = BaseCourante(dossier.Chemin);
  // The item holds the digest alone while the product has one revision.
  if (RevisionsDispositionVlq().Derniere() == 1) {
    const std::vector<uint8_t> item = essai::ChaineStockee(platform::U8(EmpreinteDispositionVlq()));
    EXPECT_NE(std::search(octets.begin(), octets.end(), item.begin(), item.end()), octets.end());
  }
  TBaseVlqEssai e;
  const TResultatBaseRecue lu = Recevoir(e, Flux(octets));
  ASSERT_TRUE(lu.Reussie()) << platform::U8(lu.Message);
  EXPECT_EQ(e.Net->RevisionLue(), RevisionsDispositionVlq().Derniere());
  EXPECT_EQ(e.Xi->XiFamille()->NombreArticles(), essai::kRangees);
}

}  // namespace
}  // namespace formats::product::revisions_disposition_vlq_test

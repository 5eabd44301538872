#include "formats/product/DispositionVlq.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "formats/product/NetParametresVlq.h"
#include "formats/product/NetRegistreVlq.h"
#include "platform/Texte.h"

namespace formats::product::disposition_vlq_test {
namespace {

// A file of the source tree that ctest names.
std::string FichierSource(const char* AChemin) {
  const char* source = std::getenv("QUORVEL_SOURCE");
  if (!source) {
    ADD_FAILURE() << "QUORVEL_SOURCE is not set";
    return {};
  }
  std::ifstream f(std::string(source) + "/" + AChemin, std::ios::binary);
  std::ostringstream s;
  s << f.rdbuf();
  return s.str();
}

// The checked-in copy.
std::string CopieDeposee() { return FichierSource("formats/product/DispositionVlq.txt"); }

// The lines of ADocument that name the revision ARevision, each under its
// paragraph's header: what a new revision adds.
std::string LignesDeRevision(const String& ADocument, Integer ARevision) {
  const std::string n = std::to_string(ARevision);
  std::string r, entete, ecrit;
  std::istringstream s(platform::U8(ADocument));
  for (std::string l; std::getline(s, l);) {
    if (l.empty()) continue;
    if (l[0] != ' ') entete = l;
    if (l.find("[from " + n) == std::string::npos && l.find("until " + n + "]") == std::string::npos) continue;
    if (l[0] == ' ' && ecrit != entete) r += entete + "\n";
    ecrit = entete;
    r += l + "\n";
  }
  return r;
}

TEST(ProductLayoutDocument, ItsLatestRevisionIsTheGeneratedDocument) {
  const String depose = platform::U16(CopieDeposee());
  const TRevisionsDispositionVlq revisions(depose);
  const String genere = DocumentDispositionVlq();
  const String fusion = FusionnerDispositionVlq(depose, genere);
  // QUORVEL_REGENERER_DISPOSITION=1 appends the new revision to the copy,
  // to be reviewed and committed with the
  // change of layout and the new revision's fixture.
  const char* source = std::getenv("QUORVEL_SOURCE");
  if (source && std::getenv("QUORVEL_REGENERER_DISPOSITION") && fusion != depose) {
    std::ofstream(std::string(source) + "/formats/product/DispositionVlq.txt", std::ios::binary) << platform::U8(fusion);
  }
  EXPECT_EQ(platform::U8(revisions.Document(revisions.Derniere())), platform::U8(genere))
      << "the product layout changed: it is a new revision " << revisions.Derniere() + 1
      << " of formats/product/DispositionVlq.txt, with these lines (QUORVEL_REGENERER_DISPOSITION=1 writes it; "
         "then write its fixture with QUORVEL_ECRIRE_FIXTURE_DISPOSITION=1):\n"
      << LignesDeRevision(fusion, revisions.Derniere() + 1);
  EXPECT_EQ(EmpreinteDispositionVlq(), revisions.Empreinte(revisions.Derniere()));
  EXPECT_EQ(EmpreinteDispositionVlq().size(), 64u);
}

TEST(ProductLayoutDocument, TheCompiledInCopyIsTheCheckedInOne) {
  const std::string depose = CopieDeposee();
  EXPECT_EQ(platform::U8(DocumentDispositionVlqDepose()), depose);
  EXPECT_EQ(RevisionsDispositionVlq().Derniere(), TRevisionsDispositionVlq(platform::U16(depose)).Derniere());
}

TEST(ProductLayoutDocument, NamesEachTableWithItsFieldsWidthsAndTargets) {
  const String d = DocumentDispositionVlq();
  for (const char16_t* ligne :
       {u"\n1 FAMILLE TNetFamille created 12.0.0.0\n  Ident Cardinal 4\n  Nom TypeChaineCourte16 34\n",
        // The kinds of move keep their order in memory.
        u"\n56 NATURE TNetNature created 12.0.0.0\n  Ident Cardinal 4\n  Libelle TypeChaineCourte20 42\n\n57 ",
        u"\n27 RELATIONCLASSEELEVE TNetRelationClasseEleve created 12.0.0.0\n  Ident Cardinal 4\n"
        u"  NumeroClasse Cardinal 4 -> TXiClasse\n  NumeroEleve Cardinal 4 -> TXiEleve\n  DateDebut Double 8\n"})
    EXPECT_NE(d.find(ligne), String::npos) << platform::U8(ligne);
}

// One more field in a stored record.
const core::TDescriptionType& RecordAvecUnChampDePlus() {
  static const core::TDescriptionType d = [] {
    core::TDescriptionType r = RegistreTablesVlq()[0].Enregistrement();
    r.Champs.push_back({u"Ajoute", core::DescriptionSiConnue<Cardinal>(), r.Taille});
    return r;
  }();
  return d;
}

TEST(ProductLayoutDocument, AFieldAddedToARecordNoLongerMatchesTheCopyNorItsDigest) {
  std::vector<TTableRegistreVlq> tables = RegistreTablesVlq();
  tables[0].Enregistrement = &RecordAvecUnChampDePlus;
  const String change = DocumentDispositionVlq(tables);
  EXPECT_NE(change, DocumentDispositionVlq());
  EXPECT_NE(change.find(u"  Ajoute Cardinal 4\n"), String::npos);
  // Recorded as a new revision, the earlier ones unchanged.
  const String depose = platform::U16(CopieDeposee());
  const TRevisionsDispositionVlq avant(depose);
  const TRevisionsDispositionVlq apres(FusionnerDispositionVlq(depose, change));
  ASSERT_EQ(apres.Derniere(), avant.Derniere() + 1);
  EXPECT_EQ(apres.Document(apres.Derniere()), change);
  for (Integer r = 1; r <= avant.Derniere(); ++r) EXPECT_EQ(apres.Empreinte(r), avant.Empreinte(r));
  EXPECT_EQ(LignesDeRevision(FusionnerDispositionVlq(depose, change), apres.Derniere()),
            "1 FAMILLE TNetFamille created 12.0.0.0\n  Ajoute Cardinal 4 [from " + std::to_string(apres.Derniere()) +
                "]\n");
}

// A test layout of two tables across three revisions.
constexpr char16_t kEntete[] = u"# Test layout\n";
constexpr char16_t kRevision1[] =
    u"# Test layout\n\n1 ESSAI TNetEssai created 12.0.0.0\n  Ident Cardinal 4\n  Nom TypeChaineCourte16 34\n"
    u"  Ancien Word 2\n";
constexpr char16_t kRevision2[] =
    u"# Test layout\n\n1 ESSAI TNetEssai created 12.0.0.0\n  Ident Cardinal 4\n  Nom TypeChaineCourte30 62\n"
    u"  Nouveau Cardinal 4\n\n2 AUTRE TNetAutre created 12.0.0.0\n  Ident Cardinal 4\n";
constexpr char16_t kRevision3[] =
    u"# Test layout\n\n1 ESSAI TNetEssai created 12.0.0.0\n  Ident Cardinal 4\n  Nom TypeChaineCourte30 62\n";

TEST(ProductLayoutRevisions, EachChangeIsANewRevisionAndEveryRevisionsDocumentIsDerivedAgain) {
  const String d2 = FusionnerDispositionVlq(kRevision1, kRevision2);
  EXPECT_EQ(platform::U8(d2),
            "# Test layout\n\n1 ESSAI TNetEssai created 12.0.0.0\n  Ident Cardinal 4\n"
            "  Nom TypeChaineCourte16 34 [until 2]\n  Ancien Word 2 [until 2]\n  Nom TypeChaineCourte30 62 [from 2]\n"
            "  Nouveau Cardinal 4 [from 2]\n\n2 AUTRE TNetAutre created 12.0.0.0 [from 2]\n  Ident Cardinal 4\n");
  const String d3 = FusionnerDispositionVlq(d2, kRevision3);
  EXPECT_EQ(platform::U8(d3),
            "# Test layout\n\n1 ESSAI TNetEssai created 12.0.0.0\n  Ident Cardinal 4\n"
            "  Nom TypeChaineCourte16 34 [until 2]\n  Ancien Word 2 [until 2]\n  Nom TypeChaineCourte30 62 [from 2]\n"
            "  Nouveau Cardinal 4 [from 2 until 3]\n\n2 AUTRE TNetAutre created 12.0.0.0 [from 2 until 3]\n"
            "  Ident Cardinal 4\n");
  // Nothing changed: the same document.
  EXPECT_EQ(FusionnerDispositionVlq(d3, kRevision3), d3);
  EXPECT_EQ(FusionnerDispositionVlq(kRevision1, kRevision1), kRevision1);

  const TRevisionsDispositionVlq r(d3 + u"#+ a note of no revision\n");
  ASSERT_EQ(r.Derniere(), 3);
  EXPECT_EQ(r.Document(1), kRevision1);
  EXPECT_EQ(r.Document(2), kRevision2);
  EXPECT_EQ(r.Document(3), kRevision3);
  EXPECT_EQ(TRevisionsDispositionVlq(kEntete).Derniere(), 1);
  for (Integer i = 1; i <= 3; ++i) EXPECT_EQ(r.RevisionDEmpreinte(EmpreinteDocument(r.Document(i))), i);
  EXPECT_EQ(r.RevisionDEmpreinte(EmpreinteDocument(kEntete)), std::nullopt);

  using C = TChampDispositionVlq;
  EXPECT_EQ(r.Champs(1, u"ESSAI"),
            (std::vector<C>{{u"Ident", u"Cardinal", 4}, {u"Nom", u"TypeChaineCourte16", 34}, {u"Ancien", u"Word", 2}}));
  EXPECT_EQ(r.Champs(2, u"ESSAI"), (std::vector<C>{{u"Ident", u"Cardinal", 4},
                                                   {u"Nom", u"TypeChaineCourte30", 62},
                                                   {u"Nouveau", u"Cardinal", 4}}));
  EXPECT_EQ(r.Champs(1, u"AUTRE"), std::nullopt);
  EXPECT_EQ(r.Champs(2, u"AUTRE"), (std::vector<C>{{u"Ident", u"Cardinal", 4}}));
  EXPECT_EQ(r.Champs(3, u"AUTRE"), std::nullopt);
  EXPECT_EQ(r.Noms(2), (std::vector<String>{u"ESSAI", u"AUTRE"}));
}

TEST(ProductLayoutRevisions, AMalformedMarkIsRefused) {
  for (const char16_t* ligne : {u"  Nom Word 2 [from]", u"  Nom Word 2 [from 0]", u"  Nom Word 2 [until 2 from 1]",
                                u"  Nom Word 2 [from 3 until 2]", u"  Nom Word 2 [since 2]", u"  Nom Word 2 [from x]"})
    EXPECT_THROW(TRevisionsDispositionVlq(String(kEntete) + u"\n1 ESSAI TNetEssai created 12.0.0.0\n" + ligne + u"\n"),
                 std::invalid_argument)
        << platform::U8(ligne);
}

// Field lines, headers and revision numbers as a revision holds them: a
// type may hold spaces, a line of any other shape is no field, a header
// names its table by its second word or its block by "block" and the next,
// a revision number has one to six digits.
TEST(ProductLayoutRevisions, ReadsFieldLinesHeadersAndRevisionNumbersAsWritten) {
  const TRevisionsDispositionVlq r(String(kEntete) +
                                   u"\n1 ESSAI TNetEssai created 12.0.0.0\n  Ident Cardinal 4\n"
                                   u"  NumeroEleve Cardinal 4 -> TXiEleve (ident)\n  Nom Type Compose 12\n"
                                   u"  Vide Word \n  Largeur Word 2x\n  Seul\n Retrait Word 2\n"
                                   u"\nblock NOTATION (single-teacher edition only)\n  Genre Byte 1 [until 000002]\n"
                                   u"\n7\n  Ident Cardinal 4\n\n8 AUTRE\n  Ident Cardinal 4 [from 02]\n");
  ASSERT_EQ(r.Derniere(), 2);
  using C = TChampDispositionVlq;
  EXPECT_EQ(r.Champs(1, u"ESSAI"), (std::vector<C>{{u"Ident", u"Cardinal", 4},
                                                   {u"NumeroEleve", u"Cardinal", 4, true},
                                                   {u"Nom", u"Type Compose", 12},
                                                   {u"Vide", u"Word", 0}}));
  EXPECT_EQ(r.Champs(1, u"block NOTATION"), (std::vector<C>{{u"Genre", u"Byte", 1}}));
  EXPECT_EQ(r.Champs(2, u"block NOTATION"), std::vector<C>{});
  EXPECT_EQ(r.Champs(1, u"AUTRE"), std::vector<C>{});
  EXPECT_EQ(r.Champs(2, u"AUTRE"), (std::vector<C>{{u"Ident", u"Cardinal", 4}}));
  EXPECT_EQ(r.Noms(1), (std::vector<String>{u"ESSAI", u"block NOTATION", u"AUTRE"}));
  for (const char16_t* marque : {u"[from 0000002]", u"[until 1234567]", u"[from -2]", u"[from +2]", u"[from  2]"})
    EXPECT_THROW(TRevisionsDispositionVlq(String(kEntete) + u"\n1 ESSAI TNetEssai created 12.0.0.0\n  Nom Word 2 " +
                                          marque + u"\n"),
                 std::invalid_argument)
        << platform::U8(marque);
}

// The tables left out of a base of an early revision: those declared as
// placeholders at revision 1, and those still such up to revision 3.
TEST(ProductLayoutRevisions, APlaceholderTableIsOneUpToTheRevisionItWasFinishedIn) {
  const struct {
    const char16_t* nom;
    Integer revision;
    bool placeholder;
  } cas[] = {
      {u"APPRECIATION", 1, true},  {u"APPRECIATION", 2, false}, {u"RELATIONEVALUATIONSOUSITEM", 1, true},
      {u"DOCUMENTJOINT", 1, true}, {u"TYPEDESTAGE", 3, true},   {u"STAGE", 4, false},
      {u"FAMILLE", 1, false},      {u"ELEVE", 3, false},        {u"APPRECIATIO", 1, false},
  };
  for (const auto& c : cas)
    EXPECT_EQ(TablePlaceholderALaRevision(c.nom, c.revision), c.placeholder)
        << platform::U8(c.nom) << " at " << c.revision;
}

TEST(ProductLayoutRevisions, TheProductsFirstRevisionIsTheLayoutOfTheFirstBases) {
  // The product's first revision's document, without the notes, is the
  // document those bases hold the digest of: its header and first table.
  const TRevisionsDispositionVlq& r = RevisionsDispositionVlq();
  const String premier = r.Document(1);
  EXPECT_TRUE(premier.starts_with(u"# Product tables: stored layout (generated by DocumentDispositionVlq; do not edit)\n"))
      << platform::U8(premier.substr(0, 200));
  EXPECT_EQ(premier.find(u"#+"), String::npos);
  EXPECT_EQ(premier.find(u" ["), String::npos);
}

TEST(ProductLayoutDocument, ListsEachParameterBlockWithItsRecordAndAFieldAddedToABlockChangesIt) {
  const String d = DocumentDispositionVlq();
  for (const char16_t* ligne :
       {u"\n# Parameter blocks of the control item, in this order: GRL CONFIGURATION CTCT ZKT ANNEE LIBELLEHEURE "
        u"ABSENCE BREVET EXPORT NOTATION IMPRESSION PROPRIETE IDENTITE MONOPOSTE BRISQUET\n",
        u"\nblock NOTATION\n  GenreHyperNoteParDefaut Byte 1\n  EcartHyperNoteHaut Cardinal 4\n",
        u"\nblock BRISQUET (single-teacher edition only)\n  BaseModifieeParProf Boolean 1\n"})
    EXPECT_NE(d.find(ligne), String::npos) << platform::U8(ligne);
  std::vector<TBlocRegistreVlq> blocs = RegistreBlocsParametresVlq();
  blocs[0].Enregistrement = &RecordAvecUnChampDePlus;
  const String change = DocumentDispositionVlq(RegistreTablesVlq(), blocs);
  EXPECT_NE(change, DocumentDispositionVlq());
  EXPECT_NE(change.find(u"block CONFIGURATION\n  Ident Cardinal 4\n  Nom TypeChaineCourte16 34\n"), String::npos);
}

}  // namespace
}  // namespace formats::product::disposition_vlq_test

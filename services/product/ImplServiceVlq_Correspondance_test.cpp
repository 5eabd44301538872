// The correspondence services: timetable, workspace and meta-subject rows
// written as given, the texts cut to their fields, the refusals that write
// nothing, a subject's deletion taking its timetable correspondences, and
// one call of each service over the remote-invocation loopback.
#include "services/product/ImplServiceVlq_Correspondance.h"

#include <gmock/gmock.h>

#include "core/EssaiResultat_test.h"
#include "core/Type_LoginCrypte.h"
#include "model/assessment/TableVlq_Classe.h"
#include "model/assessment/TableVlq_Correspondance.h"
#include "model/assessment/TableVlq_CorrespondanceENT.h"
#include "model/assessment/TableVlq_CorrespondanceMetaMatiere.h"
#include "model/queries/EssaiLigne_test.h"
#include "model/shared/TableQdr_Matiere.h"
#include "model/shared/TableQdr_Professeur.h"
#include "objectdb/ResultatOperationTableau.h"
#include "serverlink/InvocationService.h"
#include "serverlink/LienBouclage.h"
#include "serverlink/OrdreDeclencherException.h"
#include "serverlink/ProxiesBaseCliente.h"
#include "services/product/ImplServiceVlq_CorrespondanceENT.h"
#include "services/product/ImplServiceVlq_CorrespondanceMetaMatiere.h"
#include "services/product/LignesContrats.h"
#include "services/product/OptionsTableauEssai_test.h"
#include "services/product/ServicesVlqEssai_test.h"
#include "services/shared/Bouclage_test.h"
#include "services/shared/ImplServiceQdr_Matiere.h"

namespace services::product::essai::impl_service_vlq_correspondance_test {
namespace {

namespace as = model::assessment;
namespace mc = model::contracts;
using as::TypeCorrespondanceRessourceZkT;
using model::queries::essai::Ligne;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using OOT = objectdb::TypeOptionOperationTableau;
using G = as::TypeGenreRessourceCorrespondanceENT;

mc::TypeCorrespondanceRessourceZkT Contrat(TypeCorrespondanceRessourceZkT A) {
  return static_cast<mc::TypeCorrespondanceRessourceZkT>(A);
}
mc::TypeGenreRessourceCorrespondanceENT Contrat(G A) { return static_cast<mc::TypeGenreRessourceCorrespondanceENT>(A); }

// The three tables stored, the three services registered.
void Preparer(TCoteVlq& C) {
  C.Persister(C.Base->XiCorrespondance(), u"Correspondance");
  C.Persister(C.Base->XiCorrespondanceENT(), u"CorrespondanceENT");
  C.Persister(C.Base->XiCorrespondanceMetaMatiere(), u"CorrespondanceMetaMatiere");
  C.Creer<TServiceCorrespondance>();
  C.Creer<TServiceCorrespondanceENT>();
  C.Creer<TServiceCorrespondanceMetaMatiere>();
}

Cardinal MatiereDIdent(TCoteVlq& C, const String& ALibelle, Cardinal AIdent) {
  auto* t = C.Base->XiMatiere();
  model::shared::TypeMatiere m;
  t->InitialiserArticle(m);
  m.Ident = AIdent;
  m.Libelle = ALibelle;
  return t->CreerArticle(m);
}

// A creation a unique index refuses: whatever it answers (no row, an
// error, an exception), it is no success with a row.
template <class F>
void Refuser(F&& ACreer) {
  try {
    const core::TRef<core::IResultat> r = ACreer();
    (void)r;
  } catch (const std::exception&) {
  }
}

class Correspondances : public ::testing::Test {
 protected:
  Correspondances() {
    Preparer(C);
    EDT = mc::Acceder<mc::IServiceCorrespondance>(C.Liste);
    ENT = mc::Acceder<mc::IServiceCorrespondanceENT>(C.Liste);
    Meta = mc::Acceder<mc::IServiceCorrespondanceMetaMatiere>(C.Liste);
  }
  Cardinal Matiere(const String& ALibelle) {
    return Ligne(C.Base->XiMatiere(), [&](model::shared::TypeMatiere& m) { m.Libelle = ALibelle; });
  }
  Cardinal IdentMatiere(Cardinal AMatiere) const { return C.Base->XiMatiere()->NumeroEnIdent(AMatiere); }
  Cardinal Edt(Cardinal AIdent, const String& ALibelle1, TypeCorrespondanceRessourceZkT AGenre,
               const String& ALibelle2 = u"") {
    Cardinal n = 0;
    EXPECT_TRUE(core::essai::SansErreur(EDT->Creer(AIdent, ALibelle1, ALibelle2, Contrat(AGenre), n)));
    return n;
  }
  String Hexa(const String& ALogin) const { return core::LoginCrypteVersHexa(core::ChaineVersLoginCrypte(ALogin)); }
  Cardinal Lien(G AGenre, const String& ALogin, const String& AIdentENT) {
    Cardinal n = 0;
    EXPECT_TRUE(core::essai::SansErreur(ENT->Creer(Contrat(AGenre), Hexa(ALogin), AIdentENT, n)));
    return n;
  }
  as::TXiCorrespondance& TableEDT() { return *C.Base->XiCorrespondance(); }
  as::TXiCorrespondanceENT& TableENT() { return *C.Base->XiCorrespondanceENT(); }

  TCoteVlq C;
  core::TRef<mc::IServiceCorrespondance> EDT;
  core::TRef<mc::IServiceCorrespondanceENT> ENT;
  core::TRef<mc::IServiceCorrespondanceMetaMatiere> Meta;
};

// --- timetable

TEST_F(Correspondances, ATimetableCorrespondanceKeepsTheFirst25UnitsOfEachLabel) {
  const Cardinal m = Matiere(u"Physique");
  const String trente = u"Physique-chimie \u00E9l\u00E9mentaire 12";  // 30 units
  ASSERT_EQ(trente.size(), 30u);
  const Cardinal n = Edt(IdentMatiere(m), trente, TypeCorrespondanceRessourceZkT::MatiereZkT, u"PC");
  const as::TypeCorrespondance r = TableEDT().Get(n);
  EXPECT_EQ(r.Libelle1ZkT.VersChaine(), trente.substr(0, 25));
  EXPECT_EQ(r.Libelle2ZkT.VersChaine(), u"PC");
  EXPECT_EQ(r.IdentVLQ, IdentMatiere(m));
  EXPECT_EQ(r.Genre, TypeCorrespondanceRessourceZkT::MatiereZkT);
  EXPECT_NE(r.Ident, 0u);
}

TEST_F(Correspondances, ACorrespondanceOfAnIdentNoRowOfItsKindHoldsIsRefusedAndWritesNothing) {
  const Cardinal m = Matiere(u"Latin");
  Cardinal n = 77;
  for (const auto& [ident, genre] : {std::pair{IdentMatiere(m) + 30, TypeCorrespondanceRessourceZkT::MatiereZkT},
                                     std::pair{Cardinal{0}, TypeCorrespondanceRessourceZkT::MatiereZkT},
                                     std::pair{IdentMatiere(m), TypeCorrespondanceRessourceZkT::GroupeZkT}})
    EXPECT_THROW(core::IgnorerResultat(EDT->Creer(ident, u"LAT", u"", Contrat(genre), n), u"it raises"),
                 objectdb::EExceptionReferencementInvalide);
  // A kind outside the map would leave the ident unchecked.
  EXPECT_THROW(core::IgnorerResultat(EDT->Creer(IdentMatiere(m), u"LAT", u"", static_cast<mc::TypeCorrespondanceRessourceZkT>(4), n),
                                     u"it raises"),
               core::ERangeError);
  as::TypeCorrespondance modele;
  TableEDT().InitialiserArticle(modele);
  modele.IdentVLQ = IdentMatiere(m) + 5;
  EXPECT_THROW(core::IgnorerResultat(EDT->CreerSurModele(shared::ContratDe<mc::TypeCorrespondance>(modele), n),
                                     u"it raises"),
               objectdb::EExceptionReferencementInvalide);
  EXPECT_THAT(TableEDT().NumerosArticles(), IsEmpty());
  EXPECT_EQ(TableEDT().CompteurIdent(), 0u) << "no ident taken either";
}

TEST_F(Correspondances, DeletingAMissingCorrespondanceRaises) {
  const Cardinal m = Matiere(u"Musique");
  const Cardinal a = Edt(IdentMatiere(m), u"MUS", TypeCorrespondanceRessourceZkT::MatiereZkT);
  EXPECT_THROW(core::IgnorerResultat(EDT->Supprimer(a + 10), u"it raises"), objectdb::EExceptionArticleInexistant);
  EXPECT_THROW(core::IgnorerResultat(EDT->Supprimer(0), u"it raises"), objectdb::EExceptionArticleInexistant);
  ASSERT_TRUE(core::essai::SansErreur(EDT->Supprimer(a)));
  EXPECT_THAT(TableEDT().NumerosArticles(), IsEmpty());
}

class CorrespondancesTableau : public Correspondances, public ::testing::WithParamInterface<TCasOptionTableau> {};

TEST_P(CorrespondancesTableau, TheMissingElementIsRecordedAndTheOthersGoOnOrStopAsTheOptionSays) {
  const Cardinal m = Matiere(u"Danse");
  const Cardinal a = Edt(IdentMatiere(m), u"DAN", TypeCorrespondanceRessourceZkT::MatiereZkT);
  const Cardinal b = Edt(IdentMatiere(m), u"DAN2", TypeCorrespondanceRessourceZkT::MatiereZkT);
  VerifierOptionTableau(GetParam(), b + 30, [&](OOT AOption) { return EDT->SupprimerTableau({a, b + 30, b}, AOption); });
  EXPECT_FALSE(TableEDT().Existe(a));
  EXPECT_EQ(TableEDT().Existe(b), GetParam().DernierGarde);
}

TEST_P(CorrespondancesTableau, TheWorkspaceArrayDeletionFollowsTheOptionToo) {
  const Cardinal a = Lien(G::GRCE_Eleve, u"a", u"1"), b = Lien(G::GRCE_Eleve, u"b", u"2");
  VerifierOptionTableau(GetParam(), b + 30, [&](OOT AOption) {
    return ENT->SupprimerTableauCorrespondancesENT({a, b + 30, b}, AOption);
  });
  EXPECT_FALSE(TableENT().Existe(a));
  EXPECT_EQ(TableENT().Existe(b), GetParam().DernierGarde);
}

INSTANTIATE_TEST_SUITE_P(Options, CorrespondancesTableau, CasOptionsTableau(), NomCasOptionTableau);

TEST_F(Correspondances, DeletingASubjectDeletesItsTimetableCorrespondencesAndKeepsThoseOfOtherKinds) {
  C.Creer<shared::TServiceMatiere>();
  const Cardinal m = Matiere(u"Anglais"), autre = Matiere(u"Allemand");
  // A teacher of the subject's ident: the same value under another kind.
  Cardinal p = 0;
  do p = Ligne(C.Base->XiProfesseur(), [](model::shared::TypeProfesseur& x) { x.Nom = u"Smith"; });
  while (C.Base->XiProfesseur()->NumeroEnIdent(p) < IdentMatiere(m));
  ASSERT_EQ(C.Base->XiProfesseur()->NumeroEnIdent(p), IdentMatiere(m));
  const Cardinal a1 = Edt(IdentMatiere(m), u"ANG", TypeCorrespondanceRessourceZkT::MatiereZkT);
  const Cardinal a2 = Edt(IdentMatiere(m), u"ANG", TypeCorrespondanceRessourceZkT::MatiereZkT, u"LV1");
  const Cardinal prof = Edt(IdentMatiere(m), u"ANG", TypeCorrespondanceRessourceZkT::ProfZkT);
  const Cardinal gardee = Edt(IdentMatiere(autre), u"ALL", TypeCorrespondanceRessourceZkT::MatiereZkT);
  ASSERT_NE(a2, 0u);
  mc::Acceder<mc::IServiceMatiere>(C.Liste)->Supprimer(m);
  EXPECT_FALSE(C.Base->XiMatiere()->Existe(m));
  EXPECT_FALSE(TableEDT().Existe(a1));
  EXPECT_THAT(TableEDT().NumerosArticles(), ElementsAre(prof, gardee));
}

// --- workspace

TEST_F(Correspondances, AWorkspaceLinkDecodesItsLoginAndItsIdentifierChangesAlone) {
  const Cardinal n = Lien(G::GRCE_Professeur, u"martin.paul", u"ent-0042");
  const as::TypeCorrespondanceENT r = TableENT().Get(n);
  EXPECT_EQ(core::LoginCrypteVersChaine(r.IdentVELMARE), u"MARTIN.PAUL");
  EXPECT_EQ(r.GenreRessource, G::GRCE_Professeur);
  EXPECT_EQ(r.IdentENT.VersChaine(), u"ent-0042");
  ASSERT_TRUE(core::essai::SansErreur(ENT->ModifierIdentENT(n, u"ent-0043")));
  const as::TypeCorrespondanceENT apres = TableENT().Get(n);
  EXPECT_EQ(apres.IdentENT.VersChaine(), u"ent-0043");
  EXPECT_TRUE(core::LoginsCryptesEgaux(apres.IdentVELMARE, r.IdentVELMARE));
  EXPECT_EQ(apres.GenreRessource, G::GRCE_Professeur);
  const String long_(300, u'x');
  ASSERT_TRUE(core::essai::SansErreur(ENT->ModifierIdentENT(n, long_)));
  EXPECT_EQ(TableENT().Get(n).IdentENT.VersChaine(), long_.substr(0, 255));
  EXPECT_THROW(core::IgnorerResultat(ENT->ModifierIdentENT(n + 5, u"x"), u"it raises"),
               objectdb::EExceptionArticleInexistant);
}

TEST_F(Correspondances, ALoginThatIsNotHexadecimalFailsBeforeAnyReadAndWritesNothing) {
  Cardinal n = 5;
  for (const String& texte : {String(u"zz"), String(u"MARTIN"), Hexa(u"martin").substr(1)}) {
    EXPECT_EQ(Message([&] { core::IgnorerResultat(ENT->Creer(Contrat(G::GRCE_Eleve), texte, u"e", n), u"it raises"); }),
              "Valeur h\u00E9xad\u00E9cimale incorrecte");
  }
  EXPECT_EQ(n, 5u);
  EXPECT_THAT(TableENT().NumerosArticles(), IsEmpty());
  EXPECT_EQ(TableENT().CompteurIdent(), 0u);
  // The text is decoded first: a bad kind with it is not even looked at.
  EXPECT_EQ(Message([&] {
              core::IgnorerResultat(ENT->Creer(static_cast<mc::TypeGenreRessourceCorrespondanceENT>(4), u"zz", u"e", n),
                                    u"it raises");
            }),
            "Valeur h\u00E9xad\u00E9cimale incorrecte");
  EXPECT_THROW(core::IgnorerResultat(ENT->Creer(static_cast<mc::TypeGenreRessourceCorrespondanceENT>(4), Hexa(u"m"),
                                                u"e", n),
                                     u"it raises"),
               core::ERangeError);
  EXPECT_THAT(TableENT().NumerosArticles(), IsEmpty());
}

TEST_F(Correspondances, AWorkspaceLinkIsDeletedOnceAndAnotherKindKeepsItsOwn) {
  const Cardinal a = Lien(G::GRCE_Eleve, u"a", u"1"), c = Lien(G::GRCE_Responsable, u"a", u"1");
  Cardinal doublon = 0;
  Refuser([&] { return ENT->Creer(Contrat(G::GRCE_Eleve), Hexa(u" A "), u"1", doublon); });
  EXPECT_EQ(doublon, 0u) << "the same kind, login and identifier";
  EXPECT_EQ(TableENT().NombreArticles(), 2);
  ASSERT_TRUE(core::essai::SansErreur(ENT->Supprimer(a)));
  EXPECT_THROW(core::IgnorerResultat(ENT->Supprimer(a), u"it raises"), objectdb::EExceptionArticleInexistant);
  EXPECT_THAT(TableENT().NumerosArticles(), ElementsAre(c));
}

// --- meta-subjects

TEST_F(Correspondances, MetaSubjectLabelsAreCutTo30_30And50) {
  const String soixante(60, u'm');
  Cardinal n = 0;
  ASSERT_TRUE(core::essai::SansErreur(Meta->Creer(soixante, soixante, soixante, n)));
  const as::TypeCorrespondanceMetaMatiere r = C.Base->XiCorrespondanceMetaMatiere()->Get(n);
  EXPECT_EQ(r.LibelleMatiere.VersChaine(), soixante.substr(0, 30));
  EXPECT_EQ(r.LibelleCourtMeta.VersChaine(), soixante.substr(0, 30));
  EXPECT_EQ(r.LibelleLongMeta.VersChaine(), soixante.substr(0, 50));
  as::TypeCorrespondanceMetaMatiere modele = r;
  modele.Ident = 0;
  modele.LibelleMatiere = u"ANGLAIS";
  Cardinal m = 0;
  ASSERT_TRUE(core::essai::SansErreur(Meta->CreerSurModele(shared::ContratDe<mc::TypeCorrespondanceMetaMatiere>(modele), m)));
  EXPECT_EQ(C.Base->XiCorrespondanceMetaMatiere()->Get(m).LibelleLongMeta.VersChaine(), soixante.substr(0, 50));
  Cardinal doublon = 0;
  Refuser([&] { return Meta->Creer(u"anglais", u"X", u"Y", doublon); });
  EXPECT_EQ(doublon, 0u) << "one row per subject label";
  EXPECT_EQ(C.Base->XiCorrespondanceMetaMatiere()->NombreArticles(), 2);
}

// --- over the loopback

// Each side holds the same rows (the same idents) under other numbers: the
// server's first row is one the client lacks.
struct TCotes {
  TCotes() {
    serverlink::DeclarerClassesProxies();
    serverlink::DeclarerOrdresLien();
    for (TCoteVlq* c : {&Client, &Serveur, &Local}) Preparer(*c);
    Matiere(Serveur, u"Chant", 40);
    for (TCoteVlq* c : {&Client, &Serveur, &Local}) MatiereLatin[c] = Matiere(*c, u"Latin", 41);
    Bouclage.Relier(Serveur, Client);
  }
  static Cardinal Matiere(TCoteVlq& C, const String& ALibelle, Cardinal AIdent) {
    return MatiereDIdent(C, ALibelle, AIdent);
  }
  TCoteVlq Client, Serveur, Local;
  std::map<TCoteVlq*, Cardinal> MatiereLatin;
  services::essai::TBouclage Bouclage;
};

// The row the client gets back: the one of the ident the server's creation
// takes, made on the client beforehand under another number.
template <class X, class F>
Cardinal RangeeAttendue(X* AServeur, X* AClientTable, F ANommer) {
  typename X::TypeArticle leurre, r;
  AClientTable->InitialiserArticle(leurre);
  leurre.Ident = 900;
  ANommer(leurre, u"leurre");
  EXPECT_NE(AClientTable->CreerArticle(leurre), 0u);
  AClientTable->InitialiserArticle(r);
  r.Ident = AServeur->CompteurIdent() + 1;
  ANommer(r, u"attendue");
  return AClientTable->CreerArticle(r);
}

TEST(CorrespondancesADistance, OneCallOfEachServiceTravelsWithIdentsAndChangesWhatTheLocalCallChanges) {
  TCotes c;
  for (auto& l : c.Bouclage.Journal) ADD_FAILURE() << l;
  auto edt = mc::Acceder<mc::IServiceCorrespondance>(c.Client.Liste);
  ASSERT_EQ(dynamic_cast<TServiceCorrespondance*>(edt.Get()), nullptr);  // the remote stub

  // Timetable: a creation whose new number comes back as the client's row of its ident.
  const Cardinal attendue =
      RangeeAttendue(c.Serveur.Base->XiCorrespondance(), c.Client.Base->XiCorrespondance(),
                     [](as::TypeCorrespondance& x, const String& ANom) { x.Libelle1ZkT = ANom; });
  ASSERT_NE(attendue, 0u);
  Cardinal distant = 0, local = 0;
  ASSERT_TRUE(core::essai::SansErreur(
      edt->Creer(41, u"LAT", u"Latin", Contrat(TypeCorrespondanceRessourceZkT::MatiereZkT), distant)));
  EXPECT_EQ(distant, attendue);
  ASSERT_TRUE(core::essai::SansErreur(mc::Acceder<mc::IServiceCorrespondance>(c.Local.Liste)
                                          ->Creer(41, u"LAT", u"Latin",
                                                  Contrat(TypeCorrespondanceRessourceZkT::MatiereZkT), local)));
  auto* serveur = c.Serveur.Base->XiCorrespondance();
  ASSERT_EQ(serveur->NombreArticles(), 1);
  const as::TypeCorrespondance s = serveur->Get(serveur->NumerosArticles()[0]);
  const as::TypeCorrespondance l = c.Local.Base->XiCorrespondance()->Get(local);
  EXPECT_EQ(s.Ident, l.Ident);
  EXPECT_EQ(s.IdentVLQ, 41u) << "the Ident travels as a plain value";
  EXPECT_EQ(s.IdentVLQ, l.IdentVLQ);
  EXPECT_EQ(s.Libelle1ZkT, l.Libelle1ZkT);
  EXPECT_EQ(s.Libelle2ZkT, l.Libelle2ZkT);
  EXPECT_EQ(s.Genre, l.Genre);

  // Workspace: the client's number names the server's row of the same ident.
  for (TCoteVlq* cote : {&c.Client, &c.Serveur, &c.Local}) {
    auto* t = cote->Base->XiCorrespondanceENT();
    as::TypeCorrespondanceENT e;
    t->InitialiserArticle(e);
    if (cote == &c.Serveur) {
      e.Ident = 70;
      e.IdentENT = u"autre";
      t->CreerArticle(e);
    }
    e.Ident = 71;
    e.IdentENT = u"avant";
    e.IdentVELMARE = core::ChaineVersLoginCrypte(u"durand");
    t->CreerArticle(e);
  }
  const Cardinal lienClient = c.Client.Base->XiCorrespondanceENT()->IdentEnNumero(71);
  ASSERT_NE(lienClient, c.Serveur.Base->XiCorrespondanceENT()->IdentEnNumero(71));
  EXPECT_FALSE(mc::Acceder<mc::IServiceCorrespondanceENT>(c.Client.Liste)->ModifierIdentENT(lienClient, u"apr\u00E8s"));
  EXPECT_FALSE(mc::Acceder<mc::IServiceCorrespondanceENT>(c.Local.Liste)
                   ->ModifierIdentENT(c.Local.Base->XiCorrespondanceENT()->IdentEnNumero(71), u"apr\u00E8s"));
  for (TCoteVlq* cote : {&c.Serveur, &c.Local}) {
    auto* t = cote->Base->XiCorrespondanceENT();
    EXPECT_EQ(t->Get(t->IdentEnNumero(71)).IdentENT.VersChaine(), u"apr\u00E8s");
  }
  EXPECT_EQ(c.Serveur.Base->XiCorrespondanceENT()->Get(lienClient).IdentENT.VersChaine(), u"autre")
      << "the server's row of the client's number is another one";

  // Meta-subjects: a creation, its number back through its ident.
  const Cardinal metaAttendue =
      RangeeAttendue(c.Serveur.Base->XiCorrespondanceMetaMatiere(), c.Client.Base->XiCorrespondanceMetaMatiere(),
                     [](as::TypeCorrespondanceMetaMatiere& x, const String& ANom) { x.LibelleMatiere = ANom; });
  ASSERT_NE(metaAttendue, 0u);
  Cardinal meta = 0, metaLocal = 0;
  ASSERT_TRUE(core::essai::SansErreur(
      mc::Acceder<mc::IServiceCorrespondanceMetaMatiere>(c.Client.Liste)->Creer(u"LATIN", u"LCA", u"LANGUES ANCIENNES", meta)));
  EXPECT_EQ(meta, metaAttendue);
  ASSERT_TRUE(core::essai::SansErreur(mc::Acceder<mc::IServiceCorrespondanceMetaMatiere>(c.Local.Liste)
                                          ->Creer(u"LATIN", u"LCA", u"LANGUES ANCIENNES", metaLocal)));
  auto* metas = c.Serveur.Base->XiCorrespondanceMetaMatiere();
  const as::TypeCorrespondanceMetaMatiere ms = metas->Get(metas->NumeroArticleDeLibelleMatiere(u"LATIN"));
  const as::TypeCorrespondanceMetaMatiere ml = c.Local.Base->XiCorrespondanceMetaMatiere()->Get(metaLocal);
  EXPECT_EQ(ms.Ident, ml.Ident);
  EXPECT_EQ(ms.LibelleCourtMeta, ml.LibelleCourtMeta);
  EXPECT_EQ(ms.LibelleLongMeta, ml.LibelleLongMeta);
}

}  // namespace
}  // namespace services::product::essai::impl_service_vlq_correspondance_test

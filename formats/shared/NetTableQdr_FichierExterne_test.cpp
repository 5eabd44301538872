// The external-files table: its registration by product, its two layouts,
// the folders kept in step with the base's name, the external-file
// service's pending operations, and the export description.
#include "formats/shared/NetTableQdr_FichierExterne.h"

#include <gtest/gtest.h>

#include "formats/shared/EssaiLettres_test.h"
#include "formats/shared/EssaiPersonnes_test.h"
#include "objectdb/ChargementBase.h"
#include "platform/Texte.h"

namespace formats::shared::fichierexterne_test {
namespace {

using core::TypeVersion;
namespace mc = model::contracts;
namespace ms = model::shared;
using P = TypeProduitQuorvel;
using objectdb::TypeEtatBase;

constexpr core::Int64 kCinqGio = 5LL * 1024 * 1024 * 1024 + 3;

// Counts the calls the table makes of the pending operations.
class TServiceFichiersCompte : public essai::TServiceFichierExterneFaux {
 public:
  using TServiceFichierExterneFaux::TServiceFichierExterneFaux;
  void RollBack() override { ++RollBacks; }
  void SupprimerRollBackInformations() override { ++Suppressions; }
  int RollBacks = 0, Suppressions = 0;
};

// A stored base whose load, when one is given, is the test's.
class TNetBaseFichiers : public essai::TNetBasePersonnes {
 public:
  using TNetBasePersonnes::TNetBasePersonnes;
  const objectdb::TChargementBase* GetChargement() override {
    return Chargement ? Chargement : TNetBasePersonnes::GetChargement();
  }
  const objectdb::TChargementBase* Chargement = nullptr;
};

// Folders named after the base: kinds 1 to 3 under it.
class TConfigurationDeBase : public ms::TConfigurationFichierExterne {
 public:
  explicit TConfigurationDeBase(String ANomBase) : FNomBase(std::move(ANomBase)) {}
  String GetRepertoireRacinePourGenre(Cardinal AGenre) const override {
    return AGenre >= 1 && AGenre <= 3 ? FNomBase + u"/genre" + platform::U16(std::to_string(AGenre)) : String();
  }

 private:
  String FNomBase;
};

struct TFichiers {
  TFichiers(P AProduit, const TypeVersion& AVersion, bool AAvecService = true) {
    Net.SetNomBase(u"/srv/bases/College.vlq", true);
    Base.XiFichierExterne()->SetInstanciateurConfiguration(
        [](const String& ANom) { return std::make_unique<TConfigurationDeBase>(ANom); });
    Service = core::CreerRef<TServiceFichiersCompte>(Base.XiFichierExterne());
    if (AAvecService) Base.Recenser<mc::IServiceFichierExterne>(Service);
    Net.Ouvrir(AProduit, AVersion);
  }
  TNetFichierExterne* Table() { return dynamic_cast<TNetFichierExterne*>(Net.GetNetDonneeDuNom(u"FICHIEREXTERNE")); }
  objectdb::TNetXi* NetXi() { return dynamic_cast<objectdb::TNetXi*>(Net.GetNetDonneeDuNom(u"FICHIEREXTERNE")); }
  std::vector<uint8_t> Ecrire() {
    auto f = essai::Formateur();
    NetXi()->SerialiserTout(f.get(), core::TFSComplet::Format());
    return essai::Octets(*f);
  }
  void Lire(const std::vector<uint8_t>& AOctets) {
    core::TMemoryStream flux(AOctets);
    auto f = essai::Formateur(&flux);
    NetXi()->DeserialiserTout(f.get(), core::TFSComplet::Format());
  }
  const ms::TypeFichierExterne* Ligne(Cardinal AIdent) {
    return Base.XiFichierExterne()->Lire(Base.XiFichierExterne()->IdentEnNumero(AIdent));
  }

  essai::TBaseXiPersonnes Base;
  TNetBaseFichiers Net{Base};
  TRef<TServiceFichiersCompte> Service;
};

// A section of rows field by field with markers: ident, kind, path, size, checksum.
std::vector<uint8_t> Section(const std::vector<std::pair<Cardinal, Cardinal>>& AIdentsEtGenres) {
  essai::TOctets o;
  o.Cardinal32(50).Cardinal32(static_cast<Cardinal>(AIdentsEtGenres.size()));
  for (const auto& [ident, genre] : AIdentsEtGenres) {
    o.Cardinal32(objectdb::kTagArticleEcrit).Cardinal32(ident).Cardinal32(genre);
    o.Chaine("Courrier\\lettre.odt").Cardinal32(0x1000).Cardinal32(1).Chaine("c0ffee");
  }
  return o.V;
}

TEST(ExternalFiles, RegisteredForTwoProductsWithTheirLayouts) {
  const struct {
    P produit;
    TypeVersion version;
    const char16_t* classe;  // nullptr: not registered
    const char16_t* creation;
  } cas[] = {
      {P::Tzq_VELMARE, TypeVersion(11, 0, 50, 0), u"TNetFichierExterneVLQAvant12_0_0", u"11.0.0.0"},
      {P::Tzq_VELMARE, TypeVersion(11, 0, 99, 0), u"TNetFichiersExternesQDR", u"11.0.0.0"},
      {P::Tzq_VELMARE, TypeVersion(12, 0, 0, 17), u"TNetFichiersExternesQDR", u"11.0.0.0"},
      {P::Tzq_ZKT, TypeVersion(16, 5, 0, 0), u"TNetFichiersExternesQDR", u"16.0.0.0"},
      {P::Tzq_MARVIX, TypeVersion(12, 0, 0, 0), nullptr, nullptr},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(platform::U8(c.version.VersChaine(4)));
    TFichiers e(c.produit, c.version);
    objectdb::TNetXi* t = e.NetXi();
    if (!c.classe) {
      EXPECT_EQ(t, nullptr);  // no table, hence no manager
      continue;
    }
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(String(t->ClasseType()->Nom), c.classe);
    EXPECT_EQ(t->VersionCreation().VersChaine(4), c.creation);
    // Markers and field by field in every base that has it.
    EXPECT_TRUE(t->GetInfosArticle().ChampsContigus);
    EXPECT_TRUE(t->GetInfosArticle().GestionCanaryArticle);
    auto* g = dynamic_cast<TGestionnaireArticlesInitiauxFichiersExternesQDR*>(t->FGestionnaireArticlesInitiaux.Get());
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(g->NomBase(), e.Net.NomBase());
  }
}

TEST(ExternalFiles, OldKindsAreRenumberedBefore11_0_99) {
  const struct {
    TypeVersion version;
    std::vector<Cardinal> attendus;
  } cas[] = {{TypeVersion(11, 0, 50, 0), {1, 6, 0, 0}}, {TypeVersion(11, 0, 99, 0), {1, 2, 4, 0}}};
  for (const auto& c : cas) {
    SCOPED_TRACE(platform::U8(c.version.VersChaine(4)));
    TFichiers e(P::Tzq_VELMARE, c.version);
    ASSERT_NO_THROW(e.Lire(Section({{1, 1}, {2, 2}, {3, 4}, {4, 0}})));
    std::vector<Cardinal> lus;
    for (Cardinal i = 1; i <= 4; ++i) {
      const ms::TypeFichierExterne* f = e.Ligne(i);
      ASSERT_NE(f, nullptr);
      lus.push_back(f->Genre);
      EXPECT_EQ(f->CheminRelatif, u"Courrier\\lettre.odt");
      EXPECT_EQ(f->Taille, 0x100001000LL);
      EXPECT_EQ(f->Checksum, u"c0ffee");
    }
    EXPECT_EQ(lus, c.attendus);
  }
}

TEST(ExternalFiles, ARowWrittenThenReadKeepsItsFiveFields) {
  TFichiers source(P::Tzq_VELMARE, TypeVersion(12, 0, 0, 17));
  ms::TypeFichierExterne f;
  f.Ident = 7;
  f.Genre = 3;
  f.CheminRelatif = u"Archive\\2026\\relevé.pdf";
  f.Taille = kCinqGio;
  f.Checksum = u"0123456789abcdef0123456789abcdef";
  source.Base.Creer(source.Base.XiFichierExterne(), f);
  const auto octets = source.Ecrire();
  TFichiers lue(P::Tzq_VELMARE, TypeVersion(12, 0, 0, 17));
  ASSERT_NO_THROW(lue.Lire(octets));
  const ms::TypeFichierExterne* r = lue.Ligne(7);
  ASSERT_NE(r, nullptr);
  EXPECT_EQ(r->Genre, 3u);
  EXPECT_EQ(r->CheminRelatif, f.CheminRelatif);
  EXPECT_EQ(r->Taille, kCinqGio);
  EXPECT_EQ(r->Checksum, f.Checksum);
  EXPECT_EQ(lue.Ecrire(), octets);
  // The old layout cannot write.
  TFichiers ancienne(P::Tzq_VELMARE, TypeVersion(11, 0, 50, 0));
  ancienne.Base.Creer(ancienne.Base.XiFichierExterne(), f);
  EXPECT_THROW(ancienne.Ecrire(), objectdb::EExceptionSerializationNetDonnee);
}

TEST(ExternalFiles, RootFolderOnlyForTheFirstThreeKinds) {
  TFichiers e(P::Tzq_VELMARE, TypeVersion(12, 0, 0, 17));
  e.Base.XiFichierExterne()->ResetConfiguration(u"/srv/bases/College.vlq");
  String chemin = u"avant";
  EXPECT_TRUE(e.Table()->CheminRacinePourGenre(1, chemin));
  EXPECT_EQ(chemin, u"/srv/bases/College.vlq/genre1");
  EXPECT_TRUE(e.Table()->CheminRacinePourGenre(3, chemin));
  EXPECT_EQ(chemin, u"/srv/bases/College.vlq/genre3");
  for (Cardinal genre : {0u, 4u, 6u}) {
    chemin = u"avant";
    EXPECT_FALSE(e.Table()->CheminRacinePourGenre(genre, chemin));
    EXPECT_EQ(chemin, u"");
  }
}

TEST(ExternalFiles, TheManagerRebuildsTheFoldersForTheBaseNameEvenWhenOnlySearching) {
  for (bool chercherSeulement : {true, false}) {
    TFichiers e(P::Tzq_VELMARE, TypeVersion(12, 0, 0, 17));
    e.Base.XiFichierExterne()->ResetConfiguration(u"autre");
    TGestionnaireArticlesInitiauxFichiersExternesQDR g(&e.Base, u"/srv/bases/Lycee.vlq");
    g.GererArticlesPreExistants(chercherSeulement);
    EXPECT_EQ(e.Base.XiFichierExterne()->NomBaseConfiguration(), u"/srv/bases/Lycee.vlq");
    EXPECT_EQ(e.Base.XiFichierExterne()->GetRepertoireRacinePourGenre(2), u"/srv/bases/Lycee.vlq/genre2");
  }
  // And after a read, through the table's own manager.
  TFichiers e(P::Tzq_VELMARE, TypeVersion(12, 0, 0, 17));
  e.Base.XiFichierExterne()->ResetConfiguration(u"autre");
  e.Lire(Section({}));
  EXPECT_EQ(e.Base.XiFichierExterne()->NomBaseConfiguration(), e.Net.NomBase());
}

TEST(ExternalFiles, AFileLoadOfACurrentBaseRollsThePendingOperationsBack) {
  const struct {
    TypeVersion version;
    bool stream, avecService;
    int rollBacks;
  } cas[] = {
      {TypeVersion(12, 0, 0, 17), false, true, 1},  // a file load
      {TypeVersion(12, 0, 0, 3), false, true, 1},   // the fourth number is not compared
      {TypeVersion(11, 0, 99, 0), false, true, 0},  // an older base
      {TypeVersion(12, 0, 0, 17), true, true, 0},   // a stream load
      {TypeVersion(12, 0, 0, 17), false, false, 0}, // no service: nothing to call
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(platform::U8(c.version.VersChaine(4)) + (c.stream ? " stream" : " file"));
    TFichiers e(P::Tzq_VELMARE, c.version, c.avecService);
    auto formateur = essai::Formateur();
    const objectdb::TChargementBase chargement = objectdb::TChargementBase::DepuisStream(*formateur);
    if (c.stream) e.Net.Chargement = &chargement;
    ASSERT_NO_THROW(e.Lire(Section({{1, 2}})));
    EXPECT_EQ(e.Service->RollBacks, c.rollBacks);
  }
}

TEST(ExternalFiles, WritingDropsThePendingOperationsAndFollowsANewName) {
  TFichiers e(P::Tzq_VELMARE, TypeVersion(12, 0, 0, 17));
  (void)e.Ecrire();
  EXPECT_EQ(e.Service->Suppressions, 1);
  // A copy that does not own its data leaves them.
  e.Net.ActiverEtatBase(TypeEtatBase::ebCopieNonProprietaire);
  (void)e.Ecrire();
  EXPECT_EQ(e.Service->Suppressions, 1);
  e.Net.DesactiverEtatBase(TypeEtatBase::ebCopieNonProprietaire);
  // Saved under another name: the folders of the new name.
  e.Base.XiFichierExterne()->ResetConfiguration(u"/srv/bases/College.vlq");
  e.Net.SetNomBase(u"/srv/bases/Copie.vlq", true);
  (void)e.Ecrire();
  EXPECT_EQ(e.Base.XiFichierExterne()->NomBaseConfiguration(), u"/srv/bases/College.vlq");
  e.Net.ActiverEtatBase(TypeEtatBase::ebEnEnregistrerSous);
  (void)e.Ecrire();
  EXPECT_EQ(e.Base.XiFichierExterne()->NomBaseConfiguration(), e.Net.NomBase());
  EXPECT_EQ(e.Service->Suppressions, 3);
}

TEST(ExternalFiles, TheExportDescriptionNamesItsFieldsAndKeys) {
  TFichiers e(P::Tzq_VELMARE, TypeVersion(12, 0, 0, 17));
  const auto d = e.Table()->DecrireStructure();
  EXPECT_EQ(d->Nom(), u"TAB_FICHIEREXTERNE");
  ASSERT_EQ(d->NombreChamps(), 5);
  std::vector<String> noms, declarations;
  for (Integer i = 0; i < d->NombreChamps(); ++i) {
    noms.push_back(d->Champ(i)->Nom());
    declarations.push_back(d->Champ(i)->GetDeclaration());
  }
  EXPECT_EQ(noms, (std::vector<String>{u"IDENT", u"GENRE", u"CHEMINRELATIF", u"TAILLE", u"CHECKSUM"}));
  EXPECT_EQ(declarations, (std::vector<String>{u"INTEGER NOT NULL", u"INTEGER NOT NULL", u"VARCHAR (255) NOT NULL",
                                               u"INTEGER", u"VARCHAR (65)"}));
  ASSERT_NE(d->ClePrimaire(), nullptr);
  EXPECT_EQ(d->ClePrimaire()->Nom(), u"PK_FICHIEREXTERNE");
  ASSERT_EQ(d->ClePrimaire()->NombreChamps(), 1);
  EXPECT_EQ(d->ClePrimaire()->Champs()[0]->Nom(), u"IDENT");
  ASSERT_EQ(d->NombreIndex(), 1);
  EXPECT_EQ(d->Index(0)->Nom(), u"IDX_FICHIEREXTERNE");
  ASSERT_EQ(d->Index(0)->NombreChamps(), 2);
  EXPECT_EQ(d->Index(0)->Champs()[0]->Nom(), u"GENRE");
  EXPECT_EQ(d->Index(0)->Champs()[1]->Nom(), u"CHEMINRELATIF");
  // A record as a row; a size past the 32-bit column reads as its largest value.
  TypeNetFichierExterne n;
  n.Ident = 7;
  n.Genre = 2;
  n.CheminRelatif = u"Courrier\\l'été.odt";
  n.Taille = kCinqGio;
  n.Checksum = u"c0ffee";
  TNetFichierExterne::RemplirLigneStructure(n, *d);
  std::vector<String> valeurs;
  for (Integer i = 0; i < d->NombreChamps(); ++i) valeurs.push_back(d->Champ(i)->GetValeur());
  EXPECT_EQ(valeurs, (std::vector<String>{u"7", u"2", u"'Courrier\\l''été.odt'", u"2147483647", u"'c0ffee'"}));
  n.Taille = 1234;
  TNetFichierExterne::RemplirLigneStructure(n, *d);
  EXPECT_EQ(d->Champ(3)->GetValeur(), u"1234");
}

}  // namespace
}  // namespace formats::shared::fichierexterne_test

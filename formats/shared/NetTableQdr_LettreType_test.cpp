#include "formats/shared/NetTableQdr_LettreType.h"

#include <gtest/gtest.h>

#include <cstring>

#include "formats/shared/EssaiAnciens_test.h"
#include "formats/shared/EssaiLettres_test.h"
#include "formats/shared/EssaiPersonnes_test.h"
#include "platform/Texte.h"

namespace formats::shared::net_table_qdr_lettre_type_test {
namespace {

using essai::TOctets;
namespace ms = model::shared;
namespace mc = model::contracts;
using P = TypeProduitQuorvel;
using core::TypeVersion;
using CM = ms::TypeCategorieMessage;
using GIM = ms::TypeGenreIndividuMessage;
using OVM = ms::TypeOptionVisibiliteMessage;
constexpr Cardinal kMarqueur = 0x69547241;

class TBaseXiLettres : public essai::TBaseXiEssaiQdr {
 public:
  ms::TXiLettreTypeQDR* Lettres = FLettreType;
  ms::TXiFichierExterne* Fichiers = FFichierExterne;
};

// Notes the templates asked for and makes them in the table.
class TServiceLettreTypeFaux : public core::TObjetInterfacable, public virtual mc::IServiceLettreTypeQdr {
 public:
  using R = TRef<core::IResultat>;
  explicit TServiceLettreTypeFaux(ms::TXiLettreTypeQDR* ATable) : core::TObjetInterfacable(false), FTable(ATable) {}
  R Creer(const String& ANomFichier, core::TFluxSerialisable* AStream, ms::TypeOrigineCreationLettreType AOrigine,
          const String& ALibelle, CM ACategorie, Cardinal, Cardinal, core::TDateTime, GIM ADestinataire, GIM ACible,
          bool AProposee, const ms::TypeProduitsMessage& AProduits, const ms::TypeOptionsVisibiliteMessage& AOptions,
          Cardinal& ANumero) override {
    ms::TypeLettreType l;
    l.Ident = FTable->GetIdentValide();
    l.Libelle = ALibelle;
    l._OrigineCreation = static_cast<Integer>(AOrigine);
    l._Categorie = static_cast<Integer>(ACategorie);
    l._GenreDestinataire = static_cast<Integer>(ADestinataire);
    l._GenreCible = static_cast<Integer>(ACible);
    l.ProposeeParDefaut = AProposee;
    l.ProduitsUtilisateurs = AProduits;
    l._OptionsVisibilite = ms::TMethodesEnsembleOptionVisibiliteMessage::EnsembleEnCardinal(AOptions);
    ANumero = FTable->CreerCS(l);
    Creations.push_back({ANomFichier, essai::Contenu(*AStream), l._OptionsVisibilite});
    return {};
  }
  R ModifierEnregistrementStreamFichier(Cardinal ANumero, core::TFluxSerialisable*) override {
    MisesAJour.push_back(ANumero);
    return {};
  }
  R ModifierCategorie(Cardinal, CM) override { return {}; }
  R ModifierNomFichier(Cardinal, const String&) override { return {}; }
  R ModifierStreamFichier(Cardinal, core::TFluxSerialisable*, bool) override { return {}; }
  R ModifierLibelle(Cardinal, const String&) override { return {}; }
  R ModifierIdentLettreTypeSuivante(Cardinal, Cardinal) override { return {}; }
  R ModifierDelaiLettreTypeSuivante(Cardinal, Cardinal) override { return {}; }
  R ModifierProposeeParDefaut(Cardinal, bool) override { return {}; }
  R ModifierProposeeParDefautTableau(const core::TCardinalDynArray&, bool, objectdb::TypeOptionOperationTableau) override {
    return {};
  }
  R ModifierFichierPresent(Cardinal, bool) override { return {}; }
  R RestaurerLettreOriginale(Cardinal) override { return {}; }
  R Supprimer(Cardinal) override { return {}; }
  R SupprimerTableau(const core::TCardinalDynArray&, objectdb::TypeOptionOperationTableau) override { return {}; }
  R SupprimerToutes(objectdb::TypeOptionOperationTableau) override { return {}; }

  struct TCreation {
    String Fichier;
    std::string Octets;
    Cardinal Options;
  };
  std::vector<TCreation> Creations;
  std::vector<Cardinal> MisesAJour;

 protected:
  bool GetInterfacePropre(const core::TGUID& AIID, void** AObjet) override {
    return Offrir<mc::IServiceLettreTypeQdr>(this, AIID, AObjet) ||
           core::TObjetInterfacable::GetInterfacePropre(AIID, AObjet);
  }

 private:
  ms::TXiLettreTypeQDR* FTable;
};

struct TLettresEssai : essai::TEssaiQdr<TBaseXiLettres> {
  using essai::TEssaiQdr<TBaseXiLettres>::TEssaiQdr;
  TLettresEssai(P AProduit, TypeVersion AVersion, bool AAvecFichiers) : TEssaiQdr(AProduit, AVersion) {
    Base.Fichiers->SetInstanciateurConfiguration(
        [r = Racine.Chemin](const String&) { return std::make_unique<essai::TConfigurationFichierExterneEssai>(r); });
    if (AAvecFichiers) Base.Recenser<mc::IServiceFichierExterne>(Fichiers);
  }
  const ms::TypeLettreType* Ligne(Cardinal AIdent) { return Base.Lettres->Lire(Base.Lettres->IdentEnNumero(AIdent)); }
  // A file record of ident AIdent.
  Cardinal Fichier(Cardinal AIdent, const String& ANom) {
    ms::TypeFichierExterne f;
    f.Ident = AIdent;
    f.Genre = 2;
    f.CheminRelatif = ANom;
    return Base.Creer(Base.Fichiers, f);
  }
  std::filesystem::path Courrier() const { return Racine.Chemin / "Courrier"; }

  essai::TRepertoireTemporaire Racine;
  TRef<essai::TServiceFichierExterneFaux> Fichiers = core::CreerRef<essai::TServiceFichierExterneFaux>(Base.Fichiers);
};

// A raw record, after its marker in the bases that write one (this
// product's from 11, the timetabling product's from 16).
template <class T>
void AjouterBrut(TOctets& o, const T& ANet, bool AAvecMarqueur = false) {
  if (AAvecMarqueur) o.Cardinal32(kMarqueur);
  const auto* p = reinterpret_cast<const uint8_t*>(&ANet);
  o.V.insert(o.V.end(), p, p + sizeof(T));
}
void Double(TOctets& o, double d) {
  uint8_t b[8];
  std::memcpy(b, &d, 8);
  o.V.insert(o.V.end(), b, b + 8);
}
// A current (or timetabling before 17) row field by field.
void AjouterCourant(TOctets& o, Cardinal AIdent, const char* ALibelle, Integer ACategorie, Cardinal AIdentFichier,
                    Cardinal AOptions, Cardinal ASuivante = 0) {
  o.Cardinal32(kMarqueur).Cardinal32(AIdent).Cardinal32(0).Chaine(ALibelle).Cardinal32(static_cast<Cardinal>(ACategorie));
  o.Cardinal32(ASuivante).Cardinal32(7).Cardinal32(AIdentFichier);
  Double(o, 45000.5);
  o.Cardinal32(1).Cardinal32(2).Octet(1).Octet(8).Cardinal32(AOptions).Octet(1);
}

TEST(LetterTemplateLayouts, RawSizesAndTheLayoutOfEachProductAndVersion) {
  static_assert(TailleBrute<TypeNetLettreTypeZKTAvant15_0_0>() == 320);
  static_assert(TailleBrute<TypeNetLettreTypeZKTAvant16_0_0>() == 611);
  static_assert(TailleBrute<TypeNetLettreTypeVLQAvant11_0_0>() == 312);
  static_assert(TailleBrute<TypeNetLettreTypeVLQAvant12_0_0>() == 577);
  static_assert(TailleBrute<TypeNetLettreType>() == 0 && TailleBrute<TypeNetLettreTypeZKTAvant17_0_0>() == 0);
  const struct {
    P Produit;
    TypeVersion Version;
    const char16_t* Classe;
  } cas[] = {
      {P::Tzq_VELMARE, TypeVersion(10, 9, 0, 0), u"TNetLettreTypeVLQAvant11_0_0"},
      {P::Tzq_VELMARE, TypeVersion(11, 0, 50, 0), u"TNetLettreTypeVLQAvant12_0_0"},
      {P::Tzq_VELMARE, TypeVersion(11, 0, 99, 0), u"TNetLettreTypeQdr"},
      {P::Tzq_ZKT, TypeVersion(14, 0, 50, 0), u"TNetLettreTypeZKTAvant15_0_0"},
      {P::Tzq_ZKT, TypeVersion(15, 0, 50, 0), u"TNetLettreTypeZKTAvant16_0_0"},
      {P::Tzq_ZKT, TypeVersion(16, 5, 0, 0), u"TNetLettreTypeZKTAvant17_0_0"},
      {P::Tzq_ZKT, TypeVersion(17, 0, 0, 0), u"TNetLettreTypeQdr"},
      {P::Tzq_MARVIX, TypeVersion(5, 0, 0, 0), u"TNetLettreTypeQdr"},
  };
  for (const auto& c : cas) {
    EXPECT_EQ(ClasseNetLettreType(c.Produit, c.Version)->Nom, c.Classe) << platform::U8(c.Classe);
    TLettresEssai e(c.Produit, c.Version);
    ASSERT_NE(e.Table(u"LETTRETYPE"), nullptr);
    EXPECT_EQ(e.Table(u"LETTRETYPE")->ClassName(), c.Classe);
  }
}

TEST(LetterTemplateLayouts, CurrentRowRoundTripsWithItsFileThroughItsIdent) {
  TLettresEssai e(P::Tzq_VELMARE, TypeVersion(12, 0, 0, 17), false);
  const Cardinal fichier = e.Fichier(40, u"ABS_ENV.COU");
  TOctets o;
  o.Cardinal32(9).Cardinal32(1);
  AjouterCourant(o, 9, "Relance", 1, 40, 36, 4);
  ASSERT_EQ(e.Lire(u"LETTRETYPE", o.V), u"");
  const ms::TypeLettreType* l = e.Ligne(9);
  ASSERT_NE(l, nullptr);
  EXPECT_EQ(l->Libelle, u"Relance");
  EXPECT_EQ(l->NumeroFichierExterne, fichier);
  EXPECT_EQ(l->IdentLettreTypeSuivante, 4u);
  EXPECT_EQ(l->DelaiLettreTypeSuivante, 7u);
  EXPECT_EQ(l->ProduitsUtilisateurs, ms::TypeProduitsMessage{P::Tzq_VELMARE});
  EXPECT_EQ(l->_OptionsVisibilite, 36u);
  EXPECT_TRUE(l->EstExtrait && l->FichierPresent && l->ProposeeParDefaut);
  EXPECT_EQ(e.Ecrire(u"LETTRETYPE"), o.V);
}

TEST(LetterTemplateLayouts, UnknownFileIdentIsAConversionErrorAndTheRowStays) {
  TLettresEssai e(P::Tzq_VELMARE, TypeVersion(12, 0, 0, 17), false);
  TOctets o;
  o.Cardinal32(3).Cardinal32(2);
  AjouterCourant(o, 2, "Sans ident", 10, 0, 0);
  AjouterCourant(o, 3, "Ident perdu", 10, 77, 0);
  const String erreur = e.Lire(u"LETTRETYPE", o.V);
  EXPECT_TRUE(TLettresEssai::Contient(erreur, u"IDENT = 77")) << platform::U8(erreur);
  EXPECT_TRUE(TLettresEssai::Contient(erreur, u"IDENT = 0")) << platform::U8(erreur);
  ASSERT_NE(e.Ligne(3), nullptr);
  EXPECT_EQ(e.Ligne(3)->NumeroFichierExterne, 0u);
  EXPECT_EQ(e.Base.Lettres->NombreArticles(), 2);
}

TEST(LetterTemplateLayouts, TimetablingBefore17TurnsTheOldOptionValueIntoTheSet) {
  TLettresEssai e(P::Tzq_ZKT, TypeVersion(16, 5, 0, 0), false);
  e.Fichier(40, u"A.COU");
  TOctets o;
  o.Cardinal32(2).Cardinal32(2);
  AjouterCourant(o, 1, "Avec", 3, 40, 45);
  AjouterCourant(o, 2, "Sans", 3, 40, 37);
  ASSERT_EQ(e.Lire(u"LETTRETYPE", o.V), u"");
  EXPECT_EQ(ms::TMethodesEnsembleOptionVisibiliteMessage::CardinalEnEnsemble(e.Ligne(1)->_OptionsVisibilite),
            (ms::TypeOptionsVisibiliteMessage{OVM::OVM_Eleves, OVM::OVM_VS}));
  EXPECT_EQ(e.Ligne(2)->_OptionsVisibilite, 0u);
  EXPECT_TRUE(e.Ligne(2)->EstExtrait);
}

TypeNetLettreTypeZKTAvant15_0_0 ModeleZKT15(Cardinal AIdent, const String& ALibelle, core::Byte ACategorie,
                                            core::Byte ADestinataire) {
  TypeNetLettreTypeZKTAvant15_0_0 n{};
  n.Ident = AIdent;
  n.Libelle.ConversionDepuisChaine(ALibelle);
  n.Categorie = ACategorie;
  n.TypeDestinataire = ADestinataire;
  n.DateCreation = 44000;
  n.EstDefaut = true;
  return n;
}

TEST(LetterTemplateLayouts, TimetablingTemplatesTakeOriginsRecipientsTargetsAndASansFichierRecord) {
  TLettresEssai e(P::Tzq_ZKT, TypeVersion(14, 0, 50, 0), true);
  ASSERT_FALSE(e.Table(u"LETTRETYPE")->GetInfosArticle().ChampsContigus);
  TOctets o;
  o.Cardinal32(3).Cardinal32(3);
  AjouterBrut(o, ModeleZKT15(1, u"Convocations aux conseils", 1, 0));
  AjouterBrut(o, ModeleZKT15(2, u"Parents", 5, 1));  // CourrierResponsableSansEleveAvant15
  AjouterBrut(o, ModeleZKT15(3, u"Convocations aux conseils", 1, 1));
  ASSERT_EQ(e.Lire(u"LETTRETYPE", o.V), u"");
  const ms::TypeLettreType* conseil = e.Ligne(1);
  ASSERT_NE(conseil, nullptr);
  EXPECT_EQ(conseil->_OrigineCreation, 25);
  EXPECT_EQ(conseil->_Categorie, static_cast<Integer>(CM::CM_Conseil));
  EXPECT_EQ(conseil->_GenreDestinataire, static_cast<Integer>(GIM::GIM_Professeur));
  EXPECT_EQ(conseil->_GenreCible, static_cast<Integer>(GIM::GIM_Professeur));
  EXPECT_EQ(conseil->_OptionsVisibilite, 32u);
  EXPECT_EQ(conseil->ProduitsUtilisateurs, ms::TypeProduitsMessage{P::Tzq_ZKT});
  EXPECT_TRUE(conseil->ProposeeParDefaut && conseil->EstExtrait);
  EXPECT_FALSE(conseil->FichierPresent);
  EXPECT_EQ(e.Base.Fichiers->CheminRelatif(conseil->NumeroFichierExterne), u"SansFichier");
  const ms::TypeLettreType* parents = e.Ligne(2);
  EXPECT_EQ(parents->_Categorie, static_cast<Integer>(CM::CM_ResponsableSansEleve));
  EXPECT_EQ(parents->_GenreDestinataire, static_cast<Integer>(GIM::GIM_Responsable));
  EXPECT_EQ(parents->_GenreCible, static_cast<Integer>(GIM::GIM_Responsable));
  EXPECT_EQ(parents->_OptionsVisibilite, 36u);
  EXPECT_EQ(e.Ligne(3)->_OrigineCreation, 21);
  EXPECT_EQ(e.Ligne(3)->_GenreCible, static_cast<Integer>(GIM::GIM_Eleve));
  EXPECT_EQ(e.Base.Fichiers->NombreArticles(), 3);
}

TEST(LetterTemplateLayouts, TimetablingTemplatesStayWithoutAnExternalFilesService) {
  TLettresEssai e(P::Tzq_ZKT, TypeVersion(15, 0, 50, 0), false);
  TypeNetLettreTypeZKTAvant16_0_0 n{};
  n.Ident = 4;
  n.Libelle = core::_TYPE_CHAINE_COURTE<40>(u"Lettre de remplacement");
  n.Categorie = 1;
  TOctets o;
  o.Cardinal32(4).Cardinal32(1);
  AjouterBrut(o, n);
  ASSERT_EQ(e.Lire(u"LETTRETYPE", o.V), u"");
  ASSERT_NE(e.Ligne(4), nullptr);
  EXPECT_EQ(e.Ligne(4)->_OrigineCreation, 24);
  EXPECT_EQ(e.Ligne(4)->_Categorie, static_cast<Integer>(CM::CM_Remplacement));
  EXPECT_EQ(e.Ligne(4)->NumeroFichierExterne, 0u);
}

TypeNetLettreTypeVLQAvant12_0_0 ModeleVLQ12(Cardinal AIdent, const String& ALibelle, core::Byte ACategorie,
                                            const String& AFichier) {
  TypeNetLettreTypeVLQAvant12_0_0 n{};
  n.Ident = AIdent;
  n.Libelle = core::_TYPE_CHAINE_COURTE<20>(ALibelle);
  n.Categorie = ACategorie;
  n.IdentLettreTypeSuivante = 3;
  n.Delai = 15;
  n.NomDuFichier = core::_TYPE_CHAINE_COURTE<255>(AFichier);
  return n;
}

TEST(LetterTemplateLayouts, OldTemplatesOfThisProductByLabelAndKind) {
  TLettresEssai e(P::Tzq_VELMARE, TypeVersion(11, 0, 50, 0), true);
  essai::EcrireFichier(e.Courrier() / "MDP.COU", "mot de passe");
  TOctets o;
  o.Cardinal32(3).Cardinal32(3);
  AjouterBrut(o, ModeleVLQ12(1, u"Mot de passe", 11, u"  MDP.COU "), true);
  AjouterBrut(o, ModeleVLQ12(2, u"Autre", 11, u"AUTRE.COU"), true);
  AjouterBrut(o, ModeleVLQ12(3, u"Stage", 21, u"STAGE.COU"), true);
  ASSERT_EQ(e.Lire(u"LETTRETYPE", o.V), u"");
  const ms::TypeLettreType* mdp = e.Ligne(1);
  ASSERT_NE(mdp, nullptr);
  EXPECT_EQ(mdp->_OrigineCreation, 22);
  EXPECT_EQ(mdp->_Categorie, static_cast<Integer>(CM::CM_MotDePasse));
  EXPECT_EQ(mdp->_GenreDestinataire, static_cast<Integer>(GIM::GIM_Professeur));
  EXPECT_EQ(mdp->_GenreCible, static_cast<Integer>(GIM::GIM_Professeur));
  EXPECT_EQ(ms::TMethodesEnsembleOptionVisibiliteMessage::CardinalEnEnsemble(mdp->_OptionsVisibilite),
            ms::TypeOptionsVisibiliteMessage{OVM::OVM_Client});
  EXPECT_EQ(mdp->IdentLettreTypeSuivante, 3u);
  EXPECT_EQ(mdp->DelaiLettreTypeSuivante, 15u);
  EXPECT_FALSE(mdp->ProposeeParDefaut);
  // The document found in the templates' folder is registered.
  EXPECT_TRUE(mdp->FichierPresent);
  EXPECT_EQ(e.Base.Fichiers->CheminRelatif(mdp->NumeroFichierExterne), u"MDP.COU");
  EXPECT_EQ(e.Base.Fichiers->Get(mdp->NumeroFichierExterne).Taille, 12);
  const ms::TypeLettreType* autre = e.Ligne(2);
  EXPECT_EQ(autre->_OrigineCreation, 0);
  EXPECT_EQ(autre->_Categorie, static_cast<Integer>(CM::CM_Divers));
  EXPECT_EQ(autre->_OptionsVisibilite, 0u);
  EXPECT_FALSE(autre->FichierPresent);
  const ms::TypeLettreType* stage = e.Ligne(3);
  EXPECT_EQ(stage->_Categorie, static_cast<Integer>(CM::CM_Stage));
  EXPECT_EQ(stage->_GenreDestinataire, static_cast<Integer>(GIM::GIM_MaitreDeStage));
  EXPECT_EQ(stage->_GenreCible, static_cast<Integer>(GIM::GIM_Eleve));
  EXPECT_EQ(stage->_OptionsVisibilite, 20u);
  EXPECT_EQ(e.Fichiers->ModificationsEnregistrement, 1);
}

// The origin is found as the table's label index finds a built-in template:
// case ignored, accents significant.
TEST(LetterTemplateLayouts, AnOldTemplatesOriginIgnoresTheCaseOfItsLabel) {
  TLettresEssai e(P::Tzq_VELMARE, TypeVersion(11, 0, 50, 0), true);
  const std::pair<const char16_t*, Integer> cas[] = {
      {u"MOT DE PASSE", 22}, {u"mot de passe", 22}, {u"Mot d\u00E9 passe", 0}};
  TOctets o;
  o.Cardinal32(3).Cardinal32(3);
  Cardinal ident = 0;
  for (const auto& [libelle, origine] : cas) AjouterBrut(o, ModeleVLQ12(++ident, libelle, 11, u"MDP.COU"), true);
  ASSERT_EQ(e.Lire(u"LETTRETYPE", o.V), u"");
  for (Cardinal n = 1; n <= ident; ++n) {
    const ms::TypeLettreType* l = e.Ligne(n);
    ASSERT_NE(l, nullptr) << n;
    EXPECT_EQ(l->_OrigineCreation, cas[n - 1].second) << platform::U8(cas[n - 1].first);
  }
}

TEST(LetterTemplateLayouts, OldTemplateNamingAFileOutsideTheFolderCountsItMissing) {
  TLettresEssai e(P::Tzq_VELMARE, TypeVersion(11, 0, 50, 0), true);
  essai::EcrireFichier(e.Racine.Chemin / "secret.COU", "hors du dossier");
  TOctets o;
  o.Cardinal32(2).Cardinal32(2);
  AjouterBrut(o, ModeleVLQ12(1, u"Fuite", 10, u"..\\secret.COU"), true);
  AjouterBrut(o, ModeleVLQ12(2, u"Absolu", 10, u"C:\\secret.COU"), true);
  ASSERT_EQ(e.Lire(u"LETTRETYPE", o.V), u"");
  for (Cardinal ident : {1u, 2u}) {
    ASSERT_NE(e.Ligne(ident), nullptr);
    EXPECT_FALSE(e.Ligne(ident)->FichierPresent);
  }
  EXPECT_EQ(e.Fichiers->ModificationsEnregistrement, 0);
}

TEST(LetterTemplateLayouts, OldTemplatesOfThisProductAreDroppedWithoutARecord) {
  TypeNetLettreTypeVLQAvant11_0_0 n{};
  n.Ident = 1;
  n.Libelle.ConversionDepuisChaine(u"Mot de passe");
  n.Categorie = 11;
  n.NomDuFichier.ConversionDepuisChaine(u"MDP.COU");
  TOctets o;
  o.Cardinal32(1).Cardinal32(1);
  AjouterBrut(o, n);
  // No service, a service that raises, then one that makes the record.
  for (int cas = 0; cas < 3; ++cas) {
    TLettresEssai e(P::Tzq_VELMARE, TypeVersion(10, 5, 0, 0), cas > 0);
    e.Fichiers->Refus = cas == 1;
    ASSERT_EQ(e.Lire(u"LETTRETYPE", o.V), u"");
    if (cas < 2) {
      EXPECT_EQ(e.Base.Lettres->NombreArticles(), 0) << cas;
      continue;
    }
    ASSERT_NE(e.Ligne(1), nullptr);
    EXPECT_EQ(e.Ligne(1)->_Categorie, static_cast<Integer>(CM::CM_MotDePasse));
  }
}

TEST(LetterTemplateLayouts, OldLayoutsDoNotWrite) {
  TLettresEssai e(P::Tzq_ZKT, TypeVersion(14, 0, 50, 0), true);
  TOctets o;
  o.Cardinal32(1).Cardinal32(1);
  AjouterBrut(o, ModeleZKT15(1, u"Lettre", 2, 0));
  ASSERT_EQ(e.Lire(u"LETTRETYPE", o.V), u"");
  EXPECT_THROW(e.Ecrire(u"LETTRETYPE"), std::exception);
}

// One stored record per old layout, its fillers and unread fields 0xA5.
TEST(LetterTemplateLayouts, OldLayoutsReadEachFieldAtItsOffset) {
  using essai::TEnregistrementAncien;
  const core::TDateTime date = 44123.25;
  const auto avecDate = [&](TEnregistrementAncien r, size_t AOffset) { return r.Bloc(AOffset, &date, 8); };
  const struct {
    P produit;
    TypeVersion version;
    bool marqueur;
    TEnregistrementAncien enregistrement;
    const char16_t* libelle;
    Integer origine;
    CM categorie;
    GIM destinataire, cible;
    Cardinal suivante, delai;
    bool proposee;
    const char16_t* fichier;
  } cas[] = {
      {P::Tzq_ZKT, TypeVersion(14, 0, 50, 0), false,
       avecDate(TEnregistrementAncien(320)
                    .Cardinal32(0, 5)
                    .Ansi(4, 41, u"Convocations aux conseils")
                    .Octet(45, 1)
                    .Octet(46, 0),
                304)
           .Octet(312, 1)
           .Octet(313, 1)
           .Octet(314, 1),
       u"Convocations aux conseils", 25, CM::CM_Conseil, GIM::GIM_Professeur, GIM::GIM_Professeur, 0, 0, true,
       u"SansFichier"},
      {P::Tzq_ZKT, TypeVersion(15, 0, 50, 0), false,
       avecDate(TEnregistrementAncien(611)
                    .Cardinal32(0, 5)
                    .ChaineCourte(4, 40, u"Lettre de remplacement")
                    .Octet(86, 1)
                    .Octet(87, 0),
                600)
           .Octet(608, 1)
           .Octet(609, 1)
           .Octet(610, 0),
       u"Lettre de remplacement", 24, CM::CM_Remplacement, GIM::GIM_Professeur, GIM::GIM_Professeur, 0, 0, false,
       u"SansFichier"},
      {P::Tzq_VELMARE, TypeVersion(10, 5, 0, 0), false,
       avecDate(TEnregistrementAncien(312)
                    .Cardinal32(0, 5)
                    .Ansi(4, 21, u"Mot de passe")
                    .Octet(25, 11)
                    .Cardinal32(28, 3)
                    .Cardinal32(32, 15)
                    .Ansi(36, 256, u"MDP.COU"),
                296)
           .Octet(304, 1)
           .Octet(305, 1),
       u"Mot de passe", 22, CM::CM_MotDePasse, GIM::GIM_Professeur, GIM::GIM_Professeur, 3, 15, false, u"MDP.COU"},
      {P::Tzq_VELMARE, TypeVersion(11, 0, 50, 0), true,
       avecDate(TEnregistrementAncien(577)
                    .Cardinal32(0, 5)
                    .ChaineCourte(4, 20, u"Stage")
                    .Octet(46, 21)
                    .Cardinal32(47, 4)
                    .Cardinal32(51, 30)
                    .ChaineCourte(55, 255, u"STAGE.COU"),
                567)
           .Octet(575, 1)
           .Octet(576, 1),
       u"Stage", 0, CM::CM_Stage, GIM::GIM_MaitreDeStage, GIM::GIM_Eleve, 4, 30, false, u"STAGE.COU"},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(platform::U8(c.version.VersChaine(4)));
    TLettresEssai e(c.produit, c.version, true);
    TOctets o;
    o.Cardinal32(5).Cardinal32(1);
    if (c.marqueur) o.Cardinal32(kMarqueur);
    o.V.insert(o.V.end(), c.enregistrement.Octets().begin(), c.enregistrement.Octets().end());
    ASSERT_EQ(e.Lire(u"LETTRETYPE", o.V), u"");
    const ms::TypeLettreType* l = e.Ligne(5);
    ASSERT_NE(l, nullptr);
    EXPECT_EQ(l->Libelle, c.libelle);
    EXPECT_EQ(l->_OrigineCreation, c.origine);
    EXPECT_EQ(l->_Categorie, static_cast<Integer>(c.categorie));
    EXPECT_EQ(l->_GenreDestinataire, static_cast<Integer>(c.destinataire));
    EXPECT_EQ(l->_GenreCible, static_cast<Integer>(c.cible));
    EXPECT_EQ(l->IdentLettreTypeSuivante, c.suivante);
    EXPECT_EQ(l->DelaiLettreTypeSuivante, c.delai);
    EXPECT_EQ(l->DateCreation, date);
    EXPECT_EQ(l->ProposeeParDefaut, c.proposee);
    EXPECT_FALSE(l->FichierPresent);  // no document in the folder; the stored flag is not read
    EXPECT_TRUE(l->EstExtrait);
    EXPECT_EQ(e.Base.Fichiers->CheminRelatif(l->NumeroFichierExterne), c.fichier);
  }
}

// ---- built-in templates ----

TEST(LetterTemplateBuiltIns, TheTwentyFiveInTheirOrder) {
  const auto m = ModelesLettreTypeIntegres();
  ASSERT_EQ(m.size(), 25u);
  EXPECT_EQ(String(m[0].Libelle), u"1er envoi-Absence");
  EXPECT_EQ(String(m[20].Fichier), u"MDP_PROF.COU");
  EXPECT_EQ(static_cast<int>(m[20].Origine), 22);
  EXPECT_EQ(String(m[24].Libelle), u"Espace Académie");
  EXPECT_EQ(m[24].Options, 41);
  EXPECT_EQ(m[18].Cible, GIM::GIM_Responsable);
  for (size_t i = 0; i < 20; ++i) EXPECT_EQ(static_cast<size_t>(m[i].Origine), i + 1) << i;
}

TEST(LetterTemplateBuiltIns, AStreamLoadNeverCreatesOne) {
  TLettresEssai e(P::Tzq_VELMARE, TypeVersion(12, 0, 0, 17), true);
  essai::EcrireFichier(e.Courrier() / "ABS_ENV.COU", "absence");
  auto service = core::CreerRef<TServiceLettreTypeFaux>(e.Base.Lettres);
  e.Base.Recenser<mc::IServiceLettreTypeQdr>(service);
  e.Table(u"LETTRETYPE")->GererArticlesInitiaux(true);
  EXPECT_TRUE(service->Creations.empty());
  EXPECT_EQ(e.Base.Lettres->NombreArticles(), 0);
}

TEST(LetterTemplateBuiltIns, AFileLoadCreatesTheMissingOnesFromTheFolderAndMarksThemBuiltIn) {
  TLettresEssai e(P::Tzq_VELMARE, TypeVersion(12, 0, 0, 17), true);
  essai::EcrireFichier(e.Courrier() / "ABS_ENV.COU", "absence");
  essai::EcrireFichier(e.Courrier() / "ACADEMIE.COU", "academie");
  essai::EcrireFichier(e.Courrier() / "TIG.COU", "tig");
  // "TIG" already there, its document out of step with its record.
  ms::TypeLettreType tig;
  tig.Ident = 1;
  tig.Libelle = u"TIG";
  tig._GenreDestinataire = static_cast<Integer>(GIM::GIM_Responsable);
  tig.NumeroFichierExterne = e.Fichier(9, u"TIG.COU");
  const Cardinal existant = e.Base.Creer(e.Base.Lettres, tig);
  auto service = core::CreerRef<TServiceLettreTypeFaux>(e.Base.Lettres);
  e.Base.Recenser<mc::IServiceLettreTypeQdr>(service);
  e.Table(u"LETTRETYPE")->GererArticlesInitiaux(false);
  ASSERT_EQ(service->Creations.size(), 2u);
  EXPECT_EQ(service->Creations[0].Fichier, u"ABS_ENV.COU");
  EXPECT_EQ(service->Creations[0].Octets, "absence");
  EXPECT_EQ(service->Creations[0].Options, 36u);
  EXPECT_EQ(service->Creations[1].Fichier, u"ACADEMIE.COU");
  EXPECT_EQ(service->Creations[1].Options, 41u);
  EXPECT_EQ(service->MisesAJour, std::vector<Cardinal>{existant});
  EXPECT_TRUE(e.Base.Lettres->EstPreExistant(existant));
  const Cardinal absence =
      e.Base.Lettres->NumeroArticleDeLibelleEtGenreDestinataire(u"1er envoi-Absence", static_cast<Integer>(GIM::GIM_Responsable));
  ASSERT_NE(absence, 0u);
  EXPECT_TRUE(e.Base.Lettres->EstPreExistant(absence));
  EXPECT_FALSE(e.Base.Lettres->EstSupprimable(absence));
}

TEST(LetterTemplateBuiltIns, NoneIsCreatedWithoutTheFolderOrInABaseOfAnotherRank) {
  TLettresEssai e(P::Tzq_VELMARE, TypeVersion(12, 0, 0, 17), true);
  auto service = core::CreerRef<TServiceLettreTypeFaux>(e.Base.Lettres);
  e.Base.Recenser<mc::IServiceLettreTypeQdr>(service);
  e.Table(u"LETTRETYPE")->GererArticlesInitiaux(false);  // no "Courrier" folder
  EXPECT_TRUE(service->Creations.empty());
}

}  // namespace
}  // namespace formats::shared::net_table_qdr_lettre_type_test

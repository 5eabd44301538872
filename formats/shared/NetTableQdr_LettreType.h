#pragma once
// The letter templates, LETTRETYPE: a table common to the maker's products,
// so its layouts derive through TNetXiCommunProduitsType.
//
// - The current layout (51 bytes declared) holds a string: it travels field
//   by field whatever the base's options. The timetabling product's layout
//   before 17.0.0.0 is the same but for its options, an integer in the old
//   coding. The four older layouts are raw; they are read, never written.
// - Reading the older layouts makes external-file records (kind 2) through
//   the base's external-files service: "SansFichier" for the timetabling
//   templates, the stored file name for this product's, whose template is
//   dropped when no record could be made. A document named by an old row is
//   looked up under the templates' folder only through the path helper: a
//   name that would leave it counts as a missing file.
// - Every row read is marked EstExtrait.
// - Built-in templates: the 25 of ModelesLettreTypeIntegres, found by label
//   and recipient; in a base of rank 0 opened from a file, one missing is
//   created through the letter-template service from its document in the
//   templates' folder, and one whose document is out of step is given it.
#include <span>

#include "formats/shared/NetMessagesAnciens.h"
#include "formats/shared/NetTableQdr_Commun.h"
#include "model/shared/TableQdr_LettreType.h"

namespace formats::shared {

using model::shared::TypeLettreType;
using model::shared::TXiLettreTypeQDR;

// The current layout, and the timetabling product's before 17.0.0.0 whose
// options (an Integer) are in the old coding.
template <class TOptions>
struct TypeNetLettreTypeDe {
  Cardinal Ident = 0;
  Integer _OrigineCreation = 0;
  String Libelle;
  Integer _Categorie = 0;
  Cardinal IdentLettreTypeSuivante = 0;
  Cardinal DelaiLettreTypeSuivante = 0;
  Cardinal IdentFichierExterne = 0;
  core::TDateTime DateCreation = 0;
  Integer _GenreDestinataire = 0;
  Integer _GenreCible = 0;
  bool ProposeeParDefaut = false;
  model::shared::TypeProduitsMessage ProduitsUtilisateurs;
  TOptions _OptionsVisibilite = 0;
  bool FichierPresent = false;
};
using TypeNetLettreType = TypeNetLettreTypeDe<Cardinal>;
using TypeNetLettreTypeZKTAvant17_0_0 = TypeNetLettreTypeDe<Integer>;
QUORVEL_DECRIRE_RECORD(TypeNetLettreType, Ident, _OrigineCreation, Libelle, _Categorie, IdentLettreTypeSuivante,
                       DelaiLettreTypeSuivante, IdentFichierExterne, DateCreation, _GenreDestinataire, _GenreCible,
                       ProposeeParDefaut, ProduitsUtilisateurs, _OptionsVisibilite, FichierPresent)
QUORVEL_DECRIRE_RECORD(TypeNetLettreTypeZKTAvant17_0_0, Ident, _OrigineCreation, Libelle, _Categorie,
                       IdentLettreTypeSuivante, DelaiLettreTypeSuivante, IdentFichierExterne, DateCreation,
                       _GenreDestinataire, _GenreCible, ProposeeParDefaut, ProduitsUtilisateurs, _OptionsVisibilite,
                       FichierPresent)

#define QUORVEL_CHAMPS_LETTRETYPE_(T)                                                                           \
  &T::Ident, &T::_OrigineCreation, &T::Libelle, &T::_Categorie, &T::IdentLettreTypeSuivante,                      \
      &T::DelaiLettreTypeSuivante, &T::IdentFichierExterne, &T::DateCreation, &T::_GenreDestinataire,             \
      &T::_GenreCible, &T::ProposeeParDefaut, &T::ProduitsUtilisateurs, &T::_OptionsVisibilite, &T::FichierPresent
QUORVEL_TAILLE_DECLAREE(TypeNetLettreType, 51, QUORVEL_CHAMPS_LETTRETYPE_(TypeNetLettreType));
QUORVEL_TAILLE_DECLAREE(TypeNetLettreTypeZKTAvant17_0_0, 51,
                        QUORVEL_CHAMPS_LETTRETYPE_(TypeNetLettreTypeZKTAvant17_0_0));
#undef QUORVEL_CHAMPS_LETTRETYPE_

#pragma pack(push, 1)
struct TypeNetLettreTypeZKTAvant15_0_0 {
  static constexpr Integer kTailleBrute = 320;
  Cardinal Ident = 0;
  TypeChaineAnsiAncienne<41> Libelle;
  core::Byte Categorie = 0;         // TypeGenreModeleCourrierZKTAvant1500
  core::Byte TypeDestinataire = 0;  // TypeGenreDestinataireCourrierZKT
  core::Byte NomDuFichier[257] = {};
  core::TDateTime DateCreation = 0;
  bool FichierPresent = false;
  bool Modifiable = false;
  bool EstDefaut = false;
  core::Byte Bourrage[5] = {};
};
struct TypeNetLettreTypeZKTAvant16_0_0 {
  static constexpr Integer kTailleBrute = 611;
  Cardinal Ident = 0;
  TChaineCourteStockee<40> Libelle;
  core::Byte Categorie = 0;  // TypeGenreModeleCourrierZKT
  core::Byte TypeDestinataire = 0;
  TChaineCourteStockee<255> NomDuFichier;
  core::TDateTime DateCreation = 0;
  bool FichierPresent = false;
  bool Modifiable = false;
  bool EstDefaut = false;
};
struct TypeNetLettreTypeVLQAvant11_0_0 {
  static constexpr Integer kTailleBrute = 312;
  Cardinal Ident = 0;
  TypeChaineAnsiAncienne<21> Libelle;
  core::Byte Categorie = 0;  // TypeGenreModeleCourrierVLQ
  core::Byte Bourrage1[2] = {};
  Cardinal IdentLettreTypeSuivante = 0;
  Cardinal Delai = 0;
  TypeChaineAnsiAncienne<256> NomDuFichier;
  core::Byte FinNomDuFichier[4] = {};
  core::TDateTime DateCreation = 0;
  bool FichierPresent = false;
  bool EstUnModele = false;
  core::Byte Bourrage2[6] = {};
};
struct TypeNetLettreTypeVLQAvant12_0_0 {
  static constexpr Integer kTailleBrute = 577;
  Cardinal Ident = 0;
  TChaineCourteStockee<20> Libelle;
  core::Byte Categorie = 0;
  Cardinal IdentLettreTypeSuivante = 0;
  Cardinal Delai = 0;
  TChaineCourteStockee<255> NomDuFichier;
  core::TDateTime DateCreation = 0;
  bool FichierPresent = false;
  bool EstUnModele = false;
};
#pragma pack(pop)
QUORVEL_TAILLE_BRUTE(TypeNetLettreTypeZKTAvant15_0_0);
QUORVEL_CHAMP_BRUT(TypeNetLettreTypeZKTAvant15_0_0, Categorie, 45);
QUORVEL_CHAMP_BRUT(TypeNetLettreTypeZKTAvant15_0_0, NomDuFichier, 47);
QUORVEL_CHAMP_BRUT(TypeNetLettreTypeZKTAvant15_0_0, DateCreation, 304);
QUORVEL_CHAMP_BRUT(TypeNetLettreTypeZKTAvant15_0_0, EstDefaut, 314);
QUORVEL_DECRIRE_RECORD(TypeNetLettreTypeZKTAvant15_0_0, Ident, Libelle, Categorie, TypeDestinataire, NomDuFichier,
                       DateCreation, FichierPresent, Modifiable, EstDefaut, Bourrage)
QUORVEL_TAILLE_BRUTE(TypeNetLettreTypeZKTAvant16_0_0);
QUORVEL_CHAMP_BRUT(TypeNetLettreTypeZKTAvant16_0_0, Categorie, 86);
QUORVEL_CHAMP_BRUT(TypeNetLettreTypeZKTAvant16_0_0, NomDuFichier, 88);
QUORVEL_CHAMP_BRUT(TypeNetLettreTypeZKTAvant16_0_0, DateCreation, 600);
QUORVEL_CHAMP_BRUT(TypeNetLettreTypeZKTAvant16_0_0, EstDefaut, 610);
QUORVEL_DECRIRE_RECORD(TypeNetLettreTypeZKTAvant16_0_0, Ident, Libelle, Categorie, TypeDestinataire, NomDuFichier,
                       DateCreation, FichierPresent, Modifiable, EstDefaut)
QUORVEL_TAILLE_BRUTE(TypeNetLettreTypeVLQAvant11_0_0);
QUORVEL_CHAMP_BRUT(TypeNetLettreTypeVLQAvant11_0_0, Categorie, 25);
QUORVEL_CHAMP_BRUT(TypeNetLettreTypeVLQAvant11_0_0, IdentLettreTypeSuivante, 28);
QUORVEL_CHAMP_BRUT(TypeNetLettreTypeVLQAvant11_0_0, NomDuFichier, 36);
QUORVEL_CHAMP_BRUT(TypeNetLettreTypeVLQAvant11_0_0, DateCreation, 296);
QUORVEL_CHAMP_BRUT(TypeNetLettreTypeVLQAvant11_0_0, EstUnModele, 305);
QUORVEL_DECRIRE_RECORD(TypeNetLettreTypeVLQAvant11_0_0, Ident, Libelle, Categorie, Bourrage1, IdentLettreTypeSuivante,
                       Delai, NomDuFichier, FinNomDuFichier, DateCreation, FichierPresent, EstUnModele, Bourrage2)
QUORVEL_TAILLE_BRUTE(TypeNetLettreTypeVLQAvant12_0_0);
QUORVEL_CHAMP_BRUT(TypeNetLettreTypeVLQAvant12_0_0, Categorie, 46);
QUORVEL_CHAMP_BRUT(TypeNetLettreTypeVLQAvant12_0_0, IdentLettreTypeSuivante, 47);
QUORVEL_CHAMP_BRUT(TypeNetLettreTypeVLQAvant12_0_0, NomDuFichier, 55);
QUORVEL_CHAMP_BRUT(TypeNetLettreTypeVLQAvant12_0_0, DateCreation, 567);
QUORVEL_CHAMP_BRUT(TypeNetLettreTypeVLQAvant12_0_0, EstUnModele, 576);
QUORVEL_DECRIRE_RECORD(TypeNetLettreTypeVLQAvant12_0_0, Ident, Libelle, Categorie, IdentLettreTypeSuivante, Delai,
                       NomDuFichier, DateCreation, FichierPresent, EstUnModele)

// Every layout of the table: the external-file table kept, the single-file
// header, and field by field for the layouts holding a string.
template <class Stored>
class TNetLettreTypeAncien : public TNetXiCommunProduitsType<TypeLettreType, Stored> {
  using TBase = TNetXiCommunProduitsType<TypeLettreType, Stored>;

 public:
  TNetLettreTypeAncien(core::IInterface* ANetBase, TBaseXi* ABaseXi, TXiClientServeur_* AXi, const String& ANomTable,
                       Cardinal ANoVersion = 0, Cardinal ANoSousVersion = 0, Cardinal ANoRelease = 0,
                       Cardinal ANoSousRelease = 0)
      : TBase(ANetBase, ABaseXi, AXi, ANomTable, ANoVersion, ANoSousVersion, ANoRelease, ANoSousRelease),
        FTableFichierExterne(ABaseXi ? ABaseXi->template GetTable<model::shared::TXiFichierExterne>() : nullptr) {}

  TypeInfosArticle GetInfosArticle() const override {
    TypeInfosArticle infos = TBase::GetInfosArticle();
    if constexpr (TailleBrute<Stored>() == 0) infos.ChampsContigus = true;
    return infos;
  }
  void LireEntete(core::IFormatter* AFormatter, TRef<core::IErreur>& AErreur) override {
    if (!this->FSerialisateur) return TNetXiQdr::LireEntete(AFormatter, AErreur);  // its refusal
    objectdb::TNetXiMonoFichier::LireEntete(AFormatter, AErreur);
  }
  model::shared::TXiFichierExterne* TableFichierExterne() const { return FTableFichierExterne; }

 protected:
  model::shared::TXiFichierExterne* FTableFichierExterne;  // the base's, not owned
};

class TNetLettreType : public TNetLettreTypeAncien<TypeNetLettreType> {
  QUORVEL_CLASSE(TNetLettreType, TNetXiQdr)

 public:
  using TNetLettreTypeAncien::TNetLettreTypeAncien;
  [[nodiscard]] TRef<core::IErreur> DeserialiserArticle(const TypeNetLettreType& N, TypeLettreType& X, TypeNetCommande) override;
  [[nodiscard]] TRef<core::IErreur> SerialiserArticle(const TypeLettreType& X, TypeNetLettreType& N, TypeNetCommande,
                                                      Cardinal) override;
};

class TNetLettreTypeQdr : public TNetLettreType {
  QUORVEL_CLASSE(TNetLettreTypeQdr, TNetLettreType)

 public:
  using TNetLettreType::TNetLettreType;
};

class TNetLettreTypeZKTAvant15_0_0 : public TNetLettreTypeAncien<TypeNetLettreTypeZKTAvant15_0_0> {
  QUORVEL_CLASSE(TNetLettreTypeZKTAvant15_0_0, TNetXiQdr)

 public:
  using TNetLettreTypeAncien::TNetLettreTypeAncien;
  [[nodiscard]] TRef<core::IErreur> DeserialiserArticle(const TypeNetLettreTypeZKTAvant15_0_0& N, TypeLettreType& X,
                                                        TypeNetCommande) override;
};

class TNetLettreTypeZKTAvant16_0_0 : public TNetLettreTypeAncien<TypeNetLettreTypeZKTAvant16_0_0> {
  QUORVEL_CLASSE(TNetLettreTypeZKTAvant16_0_0, TNetXiQdr)

 public:
  using TNetLettreTypeAncien::TNetLettreTypeAncien;
  [[nodiscard]] TRef<core::IErreur> DeserialiserArticle(const TypeNetLettreTypeZKTAvant16_0_0& N, TypeLettreType& X,
                                                        TypeNetCommande) override;
};

class TNetLettreTypeZKTAvant17_0_0 : public TNetLettreTypeAncien<TypeNetLettreTypeZKTAvant17_0_0> {
  QUORVEL_CLASSE(TNetLettreTypeZKTAvant17_0_0, TNetXiQdr)

 public:
  using TNetLettreTypeAncien::TNetLettreTypeAncien;
  [[nodiscard]] TRef<core::IErreur> DeserialiserArticle(const TypeNetLettreTypeZKTAvant17_0_0& N, TypeLettreType& X,
                                                        TypeNetCommande) override;
};

class TNetLettreTypeVLQAvant11_0_0 : public TNetLettreTypeAncien<TypeNetLettreTypeVLQAvant11_0_0> {
  QUORVEL_CLASSE(TNetLettreTypeVLQAvant11_0_0, TNetXiQdr)

 public:
  using TNetLettreTypeAncien::TNetLettreTypeAncien;
  // Bases this old may be multi-file: the shared base's header reading.
  void LireEntete(core::IFormatter* AFormatter, TRef<core::IErreur>& AErreur) override {
    TNetXiQdr::LireEntete(AFormatter, AErreur);
  }
  [[nodiscard]] TRef<core::IErreur> DeserialiserArticle(const TypeNetLettreTypeVLQAvant11_0_0& N, TypeLettreType& X,
                                                        TypeNetCommande) override;
};

class TNetLettreTypeVLQAvant12_0_0 : public TNetLettreTypeAncien<TypeNetLettreTypeVLQAvant12_0_0> {
  QUORVEL_CLASSE(TNetLettreTypeVLQAvant12_0_0, TNetXiQdr)

 public:
  using TNetLettreTypeAncien::TNetLettreTypeAncien;
  [[nodiscard]] TRef<core::IErreur> DeserialiserArticle(const TypeNetLettreTypeVLQAvant12_0_0& N, TypeLettreType& X,
                                                        TypeNetCommande) override;
};

// ---- built-in templates ----

struct TModeleLettreTypeIntegre {
  const char16_t* Ressource;  // the label's resource name
  const char16_t* Libelle;
  const char16_t* Fichier;  // the document, in the templates' folder
  model::shared::TypeOrigineCreationLettreType Origine;
  model::shared::TypeCategorieMessage Categorie;
  model::shared::TypeGenreIndividuMessage Destinataire, Cible;
  core::Byte Options;  // the options set's byte
};
// The 25, in their order.
std::span<const TModeleLettreTypeIntegre> ModelesLettreTypeIntegres();

class TGestionnaireArticlesInitiauxLettreType : public TGestionnaireArticlesInitiauxMarvix {
 public:
  using TGestionnaireArticlesInitiauxMarvix::TGestionnaireArticlesInitiauxMarvix;
  void GererArticlesPreExistants(bool AChercherSeulement) override;

 protected:
  // Run for each built-in template with the row found or made (0 for none).
  virtual void ApresArticlePreExistant(bool /*AChercherSeulement*/, Cardinal /*ANumero*/) {}
};

// The class of the layout that a base of that product and version reads.
TypeClasseNetXi ClasseNetLettreType(TypeProduitQuorvel AProduit, const core::TypeVersion& AVersion);

class TInstanciateurLettreType {
 public:
  static objectdb::TNetXi* Instancier(TNetBaseQdr& ANetBase);
};
objectdb::TNetXi* InstancierLettreType(TNetBaseQdr& ANetBase);

}  // namespace formats::shared

#pragma once
// The text-message templates, SMSTYPE: a table common to the maker's
// products, so its layouts derive through TNetXiCommunProduitsType.
//
// - The current layout (30 bytes declared) holds strings: it travels field
//   by field. The timetabling product's layout before 17.0.0.0 is the same
//   but for its options, an integer in the old coding. The four older
//   layouts are raw or packed; they are read, never written.
// - Built-in templates: the four of ModelesSMSTypeIntegres, found by
//   recipient, category and label, created through the template service
//   when missing in a base opened from a file; the example is added only to
//   a table that had no row.
#include <span>

#include "formats/shared/NetMessagesAnciens.h"
#include "formats/shared/NetTableQdr_Commun.h"
#include "model/shared/TableQdr_SMSType.h"

namespace formats::shared {

using model::shared::TypeSMSType;
using model::shared::TXiSMSTypeQDR;

// The origins a template row stores (TypeOrigineCreationSMSType ordinals).
enum class TypeOrigineSMSTypeStockee : Integer {
  Utilisateur = 0,
  RespAbsenceEleve = 1,
  RespAbsenceEleveOuverte = 2,
  RespCoursManqueEleve = 3,
  RespRetardEleve = 4,
  ProfBonneRentree = 5
};

template <class TOptions>
struct TypeNetSMSTypeDe {
  Cardinal Ident = 0;
  Integer _OrigineCreation = 0;
  Integer _GenreDestinataire = 0;
  Integer _Categorie = 0;
  String Libelle;
  String Texte;
  bool ProposeParDefaut = false;
  model::shared::TypeProduitsMessage ProduitsUtilisateurs;
  TOptions _OptionsVisibilite = 0;
};
using TypeNetSMSType = TypeNetSMSTypeDe<Cardinal>;
using TypeNetSMSTypeZKTAvant17_0_0 = TypeNetSMSTypeDe<Integer>;
QUORVEL_DECRIRE_RECORD(TypeNetSMSType, Ident, _OrigineCreation, _GenreDestinataire, _Categorie, Libelle, Texte,
                       ProposeParDefaut, ProduitsUtilisateurs, _OptionsVisibilite)
QUORVEL_DECRIRE_RECORD(TypeNetSMSTypeZKTAvant17_0_0, Ident, _OrigineCreation, _GenreDestinataire, _Categorie, Libelle,
                       Texte, ProposeParDefaut, ProduitsUtilisateurs, _OptionsVisibilite)
#define QUORVEL_CHAMPS_SMSTYPE_(T)                                                                         \
  &T::Ident, &T::_OrigineCreation, &T::_GenreDestinataire, &T::_Categorie, &T::Libelle, &T::Texte,          \
      &T::ProposeParDefaut, &T::ProduitsUtilisateurs, &T::_OptionsVisibilite
QUORVEL_TAILLE_DECLAREE(TypeNetSMSType, 30, QUORVEL_CHAMPS_SMSTYPE_(TypeNetSMSType));
QUORVEL_TAILLE_DECLAREE(TypeNetSMSTypeZKTAvant17_0_0, 30, QUORVEL_CHAMPS_SMSTYPE_(TypeNetSMSTypeZKTAvant17_0_0));
#undef QUORVEL_CHAMPS_SMSTYPE_

#pragma pack(push, 1)
struct TypeNetSMSTypeZKTAvant15_0_0 {
  static constexpr Integer kTailleBrute = 192;
  Cardinal Ident = 0;
  core::Byte GenreDestinataire = 0;  // TypeGenreDestinataireCourrier
  core::Byte Categorie = 0;          // not read
  TypeChaineAnsiAncienne<21> Libelle;
  TypeChaineAnsiAncienne<161> Texte;
  bool EstDefaut = false;
  core::Byte Bourrage[3] = {};
};
struct TypeNetSMSTypeZKTAvant16_0_0 {
  static constexpr Integer kTailleBrute = 371;
  Cardinal Ident = 0;
  core::Byte GenreDestinataire = 0;
  core::Byte Categorie = 0;  // not read
  TChaineCourteStockee<20> Libelle;
  TChaineCourteStockee<160> Texte;
  bool EstDefaut = false;
};
struct TypeNetSMSTypeVLQAvant11_0_0 {
  static constexpr Integer kTailleBrute = 188;
  Cardinal Ident = 0;
  TypeChaineAnsiAncienne<21> Libelle;
  TypeChaineAnsiAncienne<161> Texte;
  core::Byte Destinataire = 0;  // TypeDestinataireSMSType
  core::Byte GenreInfo = 0;     // TypeGenreInfoSMS
};
struct TypeNetSMSTypeVLQAvant12_0_0 {
  static constexpr Integer kTailleBrute = 370;
  Cardinal Ident = 0;
  TChaineCourteStockee<20> Libelle;
  TChaineCourteStockee<160> Texte;
  core::Byte Destinataire = 0;
  core::Byte GenreInfo = 0;
};
#pragma pack(pop)
QUORVEL_TAILLE_BRUTE(TypeNetSMSTypeZKTAvant15_0_0);
QUORVEL_CHAMP_BRUT(TypeNetSMSTypeZKTAvant15_0_0, Libelle, 6);
QUORVEL_CHAMP_BRUT(TypeNetSMSTypeZKTAvant15_0_0, Texte, 27);
QUORVEL_CHAMP_BRUT(TypeNetSMSTypeZKTAvant15_0_0, EstDefaut, 188);
QUORVEL_DECRIRE_RECORD(TypeNetSMSTypeZKTAvant15_0_0, Ident, GenreDestinataire, Categorie, Libelle, Texte, EstDefaut,
                       Bourrage)
QUORVEL_TAILLE_BRUTE(TypeNetSMSTypeZKTAvant16_0_0);
QUORVEL_CHAMP_BRUT(TypeNetSMSTypeZKTAvant16_0_0, Libelle, 6);
QUORVEL_CHAMP_BRUT(TypeNetSMSTypeZKTAvant16_0_0, Texte, 48);
QUORVEL_CHAMP_BRUT(TypeNetSMSTypeZKTAvant16_0_0, EstDefaut, 370);
QUORVEL_DECRIRE_RECORD(TypeNetSMSTypeZKTAvant16_0_0, Ident, GenreDestinataire, Categorie, Libelle, Texte, EstDefaut)
QUORVEL_TAILLE_BRUTE(TypeNetSMSTypeVLQAvant11_0_0);
QUORVEL_CHAMP_BRUT(TypeNetSMSTypeVLQAvant11_0_0, Libelle, 4);
QUORVEL_CHAMP_BRUT(TypeNetSMSTypeVLQAvant11_0_0, Texte, 25);
QUORVEL_CHAMP_BRUT(TypeNetSMSTypeVLQAvant11_0_0, Destinataire, 186);
QUORVEL_CHAMP_BRUT(TypeNetSMSTypeVLQAvant11_0_0, GenreInfo, 187);
QUORVEL_DECRIRE_RECORD(TypeNetSMSTypeVLQAvant11_0_0, Ident, Libelle, Texte, Destinataire, GenreInfo)
QUORVEL_TAILLE_BRUTE(TypeNetSMSTypeVLQAvant12_0_0);
QUORVEL_CHAMP_BRUT(TypeNetSMSTypeVLQAvant12_0_0, Libelle, 4);
QUORVEL_CHAMP_BRUT(TypeNetSMSTypeVLQAvant12_0_0, Texte, 46);
QUORVEL_CHAMP_BRUT(TypeNetSMSTypeVLQAvant12_0_0, Destinataire, 368);
QUORVEL_CHAMP_BRUT(TypeNetSMSTypeVLQAvant12_0_0, GenreInfo, 369);
QUORVEL_DECRIRE_RECORD(TypeNetSMSTypeVLQAvant12_0_0, Ident, Libelle, Texte, Destinataire, GenreInfo)

// Every layout of the table; bases of this product before 11 may be
// multi-file (AEnteteQdr).
template <class Stored, bool AEnteteQdr = false>
using TNetSMSTypeAncien = TNetXiCommunProduitsMonoFichier<TypeSMSType, Stored, AEnteteQdr>;

class TNetSMSType : public TNetSMSTypeAncien<TypeNetSMSType> {
  QUORVEL_CLASSE(TNetSMSType, TNetXiQdr)

 public:
  using TNetSMSTypeAncien<TypeNetSMSType>::TNetXiCommunProduitsMonoFichier;
  [[nodiscard]] TRef<core::IErreur> DeserialiserArticle(const TypeNetSMSType& N, TypeSMSType& X, TypeNetCommande) override;
  [[nodiscard]] TRef<core::IErreur> SerialiserArticle(const TypeSMSType& X, TypeNetSMSType& N, TypeNetCommande,
                                                      Cardinal) override;
};

class TNetSMSTypeQdr : public TNetSMSType {
  QUORVEL_CLASSE(TNetSMSTypeQdr, TNetSMSType)

 public:
  using TNetSMSType::TNetSMSType;
};

#define QUORVEL_NET_SMSTYPE_ANCIEN_(Nom, Stored, Qdr)                                                 \
  class Nom : public TNetSMSTypeAncien<Stored, Qdr> {                                                  \
    QUORVEL_CLASSE(Nom, TNetXiQdr)                                                                     \
                                                                                                       \
   public:                                                                                             \
    using TNetSMSTypeAncien<Stored, Qdr>::TNetXiCommunProduitsMonoFichier;                             \
    [[nodiscard]] TRef<core::IErreur> DeserialiserArticle(const Stored& N, TypeSMSType& X,             \
                                                          TypeNetCommande) override;                   \
  };
QUORVEL_NET_SMSTYPE_ANCIEN_(TNetSMSTypeZKTAvant15_0_0, TypeNetSMSTypeZKTAvant15_0_0, false)
QUORVEL_NET_SMSTYPE_ANCIEN_(TNetSMSTypeZKTAvant16_0_0, TypeNetSMSTypeZKTAvant16_0_0, false)
QUORVEL_NET_SMSTYPE_ANCIEN_(TNetSMSTypeZKTAvant17_0_0, TypeNetSMSTypeZKTAvant17_0_0, false)
QUORVEL_NET_SMSTYPE_ANCIEN_(TNetSMSTypeVLQAvant11_0_0, TypeNetSMSTypeVLQAvant11_0_0, true)
QUORVEL_NET_SMSTYPE_ANCIEN_(TNetSMSTypeVLQAvant12_0_0, TypeNetSMSTypeVLQAvant12_0_0, false)
#undef QUORVEL_NET_SMSTYPE_ANCIEN_

// ---- built-in templates ----

struct TModeleSMSTypeIntegre {
  const char16_t* Libelle;
  const char16_t* Texte;
  TypeOrigineSMSTypeStockee Origine;
  model::shared::TypeCategorieMessage Categorie;
};
// The four, in their order; each for guardians, this product, options 36.
std::span<const TModeleSMSTypeIntegre> ModelesSMSTypeIntegres();
extern const char16_t* const kLibelleSMSBonneRentree;

class TGestionnaireArticlesInitiauxSMSType : public TGestionnaireArticlesInitiauxMarvix {
 public:
  using TGestionnaireArticlesInitiauxMarvix::TGestionnaireArticlesInitiauxMarvix;
  void GererArticlesPreExistants(bool AChercherSeulement) override;
  void GererArticlesExemples(Integer ANombreArticlesInitiaux) override;

 protected:
  // Run for each built-in template with the row found or made (0 for none).
  virtual void ApresArticlePreExistant(bool /*AChercherSeulement*/, Cardinal /*ANumero*/) {}

 private:
  Cardinal TrouverOuCreer(bool AChercherSeulement, const TModeleSMSTypeIntegre& AModele,
                          model::shared::TypeGenreIndividuMessage ADestinataire,
                          const model::shared::TypeProduitsMessage& AProduits, core::Byte AOptions);
};

// The class of the layout that a base of that product and version reads.
TypeClasseNetXi ClasseNetSMSType(TypeProduitQuorvel AProduit, const core::TypeVersion& AVersion);

class TInstanciateurSMSType {
 public:
  static objectdb::TNetXi* Instancier(TNetBaseQdr& ANetBase);
};
objectdb::TNetXi* InstancierSMSType(TNetBaseQdr& ANetBase);

}  // namespace formats::shared

#pragma once
// The text-message templates, SMSTYPE: a table common to the maker's
// products, so its layouts derive through TNetXiCommunProduitsType.
//
// - The current layout (30 bytes declared) holds strings: it travels field
//   by field. The timetabling product's layout before 17.0.0.0 is the same
//   but for its options, an integer in the old coding. The four older
//   layouts are raw records, each its differences from the next; they are
//   read, never written.
// - Built-in templates: the four of ModelesSMSTypeIntegres, found by
//   recipient, category and label, created through the template service
//   when missing in a base opened from a file; the example is added only to
//   a table that had no row.
#include <span>

#include "formats/shared/NetMessagesAnciens.h"
#include "formats/shared/NetTableQdr_Commun.h"
#include "formats/shared/NetXiQdrDisposition.h"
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

namespace sms_type {
QUORVEL_CHAMPS_NET(Ident, GenreDestinataire, Categorie, Libelle, Texte, EstDefaut, ProposeParDefaut, Destinataire,
                   GenreInfo)
QUORVEL_CHAMPS_NET(_OrigineCreation, _GenreDestinataire, _Categorie, ProduitsUtilisateurs, _OptionsVisibilite)
// A timetabling template: its recipient, and the spaces that see it.
void DestinataireZKT(const TNetXiQdr&, core::Byte AValeur, TypeSMSType& X, TRef<core::IErreur>&);
// A timetabling template once its label is read: the back-to-school one is
// built in, every one is of the miscellaneous category.
void ApresLibelleZKT(const TNetXiQdr&, TypeSMSType& X);
// This product's template: its recipient, and the spaces that see it.
void DestinataireVLQ(const TNetXiQdr&, core::Byte AValeur, TypeSMSType& X, TRef<core::IErreur>&);
// This product's template once its label is read: a built-in one by its
// label, the category by that or by the kind of information stored.
void GenreInfoVLQ(const TNetXiQdr&, core::Byte AValeur, TypeSMSType& X, TRef<core::IErreur>&);

}  // namespace sms_type

// The current layout (30 bytes declared).
struct TypeNetSMSType
    : TDispositionNetParChamps<
          30, sms_type::Ident<Cardinal>, sms_type::_OrigineCreation<Integer>, sms_type::_GenreDestinataire<Integer>,
          sms_type::_Categorie<Integer>, sms_type::Libelle<String>, sms_type::Texte<String>,
          sms_type::ProposeParDefaut<TBooleenStocke>,
          sms_type::ProduitsUtilisateurs<model::shared::TypeProduitsMessage>, sms_type::_OptionsVisibilite<Cardinal>> {
};

// ---- older layouts, each one after the next; read, never written ----

// The timetabling product's before 17.0.0.0.
struct TypeNetSMSTypeZKTAvant17_0_0 : TAvantOptionsZKT17<TypeNetSMSType, 30, sms_type::_OptionsVisibilite<>> {};

// The timetabling product's before 16.0.0.0; the category is not read.
struct TypeNetSMSTypeZKTAvant16_0_0
    : TAvantBrut<
          TypeNetSMSTypeZKTAvant17_0_0, 371,
          TRetireNonLu<sms_type::_OrigineCreation<>, sms_type::_GenreDestinataire<>, sms_type::_Categorie<>,
                       sms_type::ProposeParDefaut<>, sms_type::ProduitsUtilisateurs<>, sms_type::_OptionsVisibilite<>>,
          TAjoutesApres<sms_type::Ident<>, sms_type::GenreDestinataire<core::Byte, TLuPar<&sms_type::DestinataireZKT>>,
                        sms_type::Categorie<core::Byte, TIgnore>>,
          TRetype<sms_type::Libelle<TChaineCourteStockee<20>, TPuis<TCopie, &sms_type::ApresLibelleZKT>>>,
          TRetype<sms_type::Texte<TChaineCourteStockee<160>, TCopie>>,
          TAjoute<sms_type::EstDefaut<core::Byte, TCopieVers<sms_type::ProposeParDefaut<>>>>> {};
struct TypeNetSMSTypeZKTAvant15_0_0
    : TAvant<TypeNetSMSTypeZKTAvant16_0_0, 192, TRetype<sms_type::Libelle<TTexteAnsi<21>>>,
             TRetype<sms_type::Texte<TTexteAnsi<161>>>, TAligne> {};

// This product's before 11.0.99.0.
struct TypeNetSMSTypeVLQAvant12_0_0
    : TAvantBrut<
          TypeNetSMSType, 370,
          TRetireNonLu<sms_type::_OrigineCreation<>, sms_type::_GenreDestinataire<>, sms_type::_Categorie<>,
                       sms_type::ProposeParDefaut<>, sms_type::ProduitsUtilisateurs<>, sms_type::_OptionsVisibilite<>>,
          TRetype<sms_type::Libelle<TChaineCourteStockee<20>, TCopie>>,
          TRetype<sms_type::Texte<TChaineCourteStockee<160>, TCopie>>,
          TAjoute<sms_type::Destinataire<core::Byte, TLuPar<&sms_type::DestinataireVLQ>>,
                  sms_type::GenreInfo<core::Byte, TEnDernier<TLuPar<&sms_type::GenreInfoVLQ>>>>> {};
struct TypeNetSMSTypeVLQAvant11_0_0
    : TAvant<TypeNetSMSTypeVLQAvant12_0_0, 188, TRetype<sms_type::Libelle<TTexteAnsi<21>>>,
             TRetype<sms_type::Texte<TTexteAnsi<161>>>> {};

// Every layout of the table, by its rules (only the current one writes).
QUORVEL_NET_QDR_CLASSE(TNetSMSTypeQdr, TNetModeleMessage<TypeSMSType, TypeNetSMSType, false, true>)
QUORVEL_NET_QDR_CLASSE(TNetSMSTypeZKTAvant17_0_0, TNetModeleMessage<TypeSMSType, TypeNetSMSTypeZKTAvant17_0_0>)
QUORVEL_NET_QDR_CLASSE(TNetSMSTypeZKTAvant15_0_0, TNetModeleMessage<TypeSMSType, TypeNetSMSTypeZKTAvant15_0_0>)
QUORVEL_NET_QDR_CLASSE(TNetSMSTypeZKTAvant16_0_0, TNetModeleMessage<TypeSMSType, TypeNetSMSTypeZKTAvant16_0_0>)
QUORVEL_NET_QDR_CLASSE(TNetSMSTypeVLQAvant11_0_0, TNetModeleMessage<TypeSMSType, TypeNetSMSTypeVLQAvant11_0_0, true>)
QUORVEL_NET_QDR_CLASSE(TNetSMSTypeVLQAvant12_0_0, TNetModeleMessage<TypeSMSType, TypeNetSMSTypeVLQAvant12_0_0>)

// ---- built-in templates ----

struct TModeleSMSTypeIntegre {
  const char16_t* Libelle;
  const char16_t* Texte;
  TypeOrigineSMSTypeStockee Origine;
  model::shared::TypeCategorieMessage Categorie;
};
// The four, in their order; each for guardians, this product, options 36.
std::span<const TModeleSMSTypeIntegre> ModelesSMSTypeIntegres();

// Its hook is run for each built-in template with the row found or made.
QUORVEL_GESTIONNAIRE_ARTICLES_INITIAUX(TGestionnaireArticlesInitiauxSMSType, TGestionnaireArticlesInitiauxMarvix,
                                       PreExistants, Exemples, ApresChaque)

// The class of the layout that a base of that product and version reads,
// and the table's registration.
QUORVEL_TABLES_SELON(SMSType)

}  // namespace formats::shared

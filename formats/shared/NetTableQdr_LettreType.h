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
#include "formats/shared/NetXiQdrDisposition.h"
#include "model/shared/TableQdr_LettreType.h"

namespace formats::shared {

using model::shared::TypeLettreType;
using model::shared::TXiLettreTypeQDR;

// ---- older layouts, each one after the next; read, never written ----

// What an old row reads into: the row, and the stored codes its category,
// recipient and target are worked out from once it is read.
struct TLettreTypeLue : TypeLettreType {
  core::Byte Categorie = 0;         // TypeGenreModeleCourrierZKT, or VLQ
  core::Byte TypeDestinataire = 0;  // TypeGenreDestinataireCourrier
};

namespace lettre_type {
QUORVEL_CHAMPS_NET(Ident, Libelle, Categorie, TypeDestinataire, NomDuFichier, DateCreation, FichierPresent, Modifiable,
                   EstDefaut, IdentLettreTypeSuivante, Delai, EstUnModele, FinNomDuFichier, ProposeeParDefaut,
                   DelaiLettreTypeSuivante)
QUORVEL_CHAMPS_NET(_OrigineCreation, _Categorie, IdentFichierExterne, NumeroFichierExterne, _GenreDestinataire,
                   _GenreCible, ProduitsUtilisateurs, _OptionsVisibilite)
// A category stored before 15.0.99.0, as a TypeGenreModeleCourrierZKT value.
core::Byte CategorieZKTAvant1500(const TNetXiQdr&, core::Byte AValeur, TRef<core::IErreur>&);
// The stored file name read into this product's file record, found or made
// through the external-files service; without one (no service, its failure
// or a name past its capacity), the row is dropped (an abort error).
struct TFichierVLQ {
  template <class C, class T, class Ligne>
  static void Lire(const TNetXiQdr& ANet, const T& ANom, Ligne& X, TRef<core::IErreur>& AErreur) {
    try {
      String nom;
      Convertir(nom, ANom);
      X.NumeroFichierExterne = CreerEnregistrementFichierExterneLecture(ANet.BaseXi(), model::shared::Rogner(nom),
                                                                        model::shared::kGenreFichierLettreType);
    } catch (const std::exception&) {
      X.NumeroFichierExterne = 0;
    }
    if (X.NumeroFichierExterne == 0) AErreur = core::CreerRef<objectdb::TErreurAbandonLectureArticle>();
  }
};
// The label, once the file record is made; left unread in a dropped row.
struct TLibelleVLQ {
  static constexpr bool kEnDernier = true;
  template <class C, class T, class Ligne>
  static void Lire(const TNetXiQdr&, const T& AValeur, Ligne& X, TRef<core::IErreur>&) {
    if (X.NumeroFichierExterne != 0) Convertir(X.Libelle, AValeur);
  }
};
}  // namespace lettre_type

// The current layout (51 bytes declared).
struct TypeNetLettreType
    : TDispositionNetParChamps<
          51, lettre_type::Ident<Cardinal>, lettre_type::_OrigineCreation<Integer>, lettre_type::Libelle<String>,
          lettre_type::_Categorie<Integer>, lettre_type::IdentLettreTypeSuivante<Cardinal>,
          lettre_type::DelaiLettreTypeSuivante<Cardinal>,
          lettre_type::IdentFichierExterne<
              Cardinal, TReference<lettre_type::NumeroFichierExterne<>, model::shared::TXiFichierExterne, true>>,
          lettre_type::DateCreation<core::TDateTime>, lettre_type::_GenreDestinataire<Integer>,
          lettre_type::_GenreCible<Integer>, lettre_type::ProposeeParDefaut<TBooleenStocke>,
          lettre_type::ProduitsUtilisateurs<model::shared::TypeProduitsMessage>,
          lettre_type::_OptionsVisibilite<Cardinal>, lettre_type::FichierPresent<TBooleenStocke>> {};
// The timetabling product's before 17.0.0.0.
struct TypeNetLettreTypeZKTAvant17_0_0 : TAvantOptionsZKT17<TypeNetLettreType, 51, lettre_type::_OptionsVisibilite<>> {
};

// The timetabling product's before 16.0.0.0, packed; the file name is not
// read (a "SansFichier" record stands for it).
struct TypeNetLettreTypeZKTAvant16_0_0
    : TAvantBrut<TypeNetLettreTypeZKTAvant17_0_0, 611,
                 TRetireNonLu<lettre_type::_OrigineCreation<>, lettre_type::_Categorie<>,
                              lettre_type::IdentLettreTypeSuivante<>, lettre_type::DelaiLettreTypeSuivante<>,
                              lettre_type::IdentFichierExterne<>, lettre_type::_GenreDestinataire<>,
                              lettre_type::_GenreCible<>, lettre_type::ProposeeParDefaut<>,
                              lettre_type::ProduitsUtilisateurs<>, lettre_type::_OptionsVisibilite<>>,
                 TRetype<lettre_type::Libelle<TChaineCourteStockee<40>, TCopie>>,
                 TAjoutesApres<lettre_type::Libelle<>, lettre_type::Categorie<core::Byte, TCopie>,
                               lettre_type::TypeDestinataire<core::Byte, TCopie>,
                               lettre_type::NomDuFichier<TChaineCourteStockee<255>>>,
                 TAutreRegle<lettre_type::FichierPresent<>, TIgnore>,
                 TAjoute<lettre_type::Modifiable<TBooleenStocke>,
                         lettre_type::EstDefaut<TBooleenStocke, TCopieVers<lettre_type::ProposeeParDefaut<>>>>> {};
// ANSI texts, the category in the older coding, unpacked.
struct TypeNetLettreTypeZKTAvant15_0_0
    : TAvant<TypeNetLettreTypeZKTAvant16_0_0, 320, TRetype<lettre_type::Libelle<TTexteAnsi<41>>>,
             TAutreRegle<lettre_type::Categorie<>,
                         TLecturePar<lettre_type::Categorie<>, &lettre_type::CategorieZKTAvant1500>>,
             TRetype<lettre_type::NomDuFichier<core::Byte[257]>>, TAligne> {};

// This product's before 11.0.99.0, packed: the label read once the file
// record is made.
struct TypeNetLettreTypeVLQAvant12_0_0
    : TAvantBrut<
          TypeNetLettreType, 577,
          TRetireNonLu<lettre_type::_OrigineCreation<>, lettre_type::_Categorie<>, lettre_type::IdentFichierExterne<>,
                       lettre_type::_GenreDestinataire<>, lettre_type::_GenreCible<>, lettre_type::ProposeeParDefaut<>,
                       lettre_type::ProduitsUtilisateurs<>, lettre_type::_OptionsVisibilite<>>,
          TRetype<lettre_type::Libelle<TChaineCourteStockee<20>, lettre_type::TLibelleVLQ>>,
          TAjouteApres<lettre_type::Libelle<>, lettre_type::Categorie<core::Byte, TCopie>>,
          TRemplace<lettre_type::DelaiLettreTypeSuivante<>,
                    lettre_type::Delai<Cardinal, TCopieVers<lettre_type::DelaiLettreTypeSuivante<>>>>,
          TAjouteApres<lettre_type::Delai<>,
                       lettre_type::NomDuFichier<TChaineCourteStockee<255>, lettre_type::TFichierVLQ>>,
          TAutreRegle<lettre_type::FichierPresent<>, TIgnore>,
          TAjouteApres<lettre_type::FichierPresent<>, lettre_type::EstUnModele<TBooleenStocke, TIgnore>>> {};
// ANSI texts, four bytes after the file name, unpacked.
struct TypeNetLettreTypeVLQAvant11_0_0
    : TAvant<TypeNetLettreTypeVLQAvant12_0_0, 312, TRetype<lettre_type::Libelle<TTexteAnsi<21>>>,
             TRetype<lettre_type::NomDuFichier<TTexteAnsi<256>>>,
             TAjouteApres<lettre_type::NomDuFichier<>, lettre_type::FinNomDuFichier<core::Byte[4]>>, TAligne> {};

// The current layout and the timetabling product's before 17.0.0.0, by their
// rules; every row read is extracted.
inline void MarquerExtrait(const TBaseXi*, TypeLettreType& X) { X.EstExtrait = true; }
template <class Stored, bool Ecrit>
using TNetLettreTypeParChamps = TNetModeleMessage<TypeLettreType, Stored, false, Ecrit, &MarquerExtrait>;

QUORVEL_NET_QDR_CLASSE(TNetLettreTypeQdr, TNetLettreTypeParChamps<TypeNetLettreType, true>)
QUORVEL_NET_QDR_CLASSE(TNetLettreTypeZKTAvant17_0_0, TNetLettreTypeParChamps<TypeNetLettreTypeZKTAvant17_0_0, false>)

// An old layout read by its rules, then its origin, category, recipient,
// target, options and products worked out: the timetabling product's from
// its label, category and recipient, with a "SansFichier" file record; this
// product's from its label and category, its document looked up in the
// templates' folder. Every row read is extracted.
void TerminerLettreTypeZKT(const TBaseXi* ABaseXi, TLettreTypeLue& X);
void TerminerLettreTypeVLQ(const TBaseXi* ABaseXi, TLettreTypeLue& X);
template <class Stored, auto ATerminer, bool AEnteteQdr = false>
using TNetLettreTypeDisposition =
    TNetModeleMessage<TypeLettreType, Stored, AEnteteQdr, false, ATerminer, TLettreTypeLue>;

QUORVEL_NET_QDR_CLASSE(TNetLettreTypeZKTAvant16_0_0,
                       TNetLettreTypeDisposition<TypeNetLettreTypeZKTAvant16_0_0, &TerminerLettreTypeZKT>)
QUORVEL_NET_QDR_CLASSE(TNetLettreTypeZKTAvant15_0_0,
                       TNetLettreTypeDisposition<TypeNetLettreTypeZKTAvant15_0_0, &TerminerLettreTypeZKT>)
QUORVEL_NET_QDR_CLASSE(TNetLettreTypeVLQAvant12_0_0,
                       TNetLettreTypeDisposition<TypeNetLettreTypeVLQAvant12_0_0, &TerminerLettreTypeVLQ>)
QUORVEL_NET_QDR_CLASSE(TNetLettreTypeVLQAvant11_0_0,
                       TNetLettreTypeDisposition<TypeNetLettreTypeVLQAvant11_0_0, &TerminerLettreTypeVLQ, true>)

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

QUORVEL_GESTIONNAIRE_ARTICLES_INITIAUX(TGestionnaireArticlesInitiauxLettreType, TGestionnaireArticlesInitiauxMarvix,
                                       PreExistants)

// The class of the layout that a base of that product and version reads,
// and the table's registration.
QUORVEL_TABLES_SELON(LettreType)

}  // namespace formats::shared

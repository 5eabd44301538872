#pragma once
// The infirmary's tables: ACTEMEDICAL, DOSSIERMEDICAL, INFOMEDICALE and
// RELATIONDOSSIERINFOMEDICAL.
//
// - ACTEMEDICAL (86 bytes) and RELATIONDOSSIERINFOMEDICAL (20 bytes) are
//   packed raw layouts; the act is copied byte for byte (its label with
//   whatever follows its length), and the link's two references are
//   required: an ident or a number 0, or one naming no row, is the
//   conversion error naming the referenced table (the row is kept).
// - DOSSIERMEDICAL and INFOMEDICALE travel field by field; the item's
//   enumerations are stored as the ordinal in a Cardinal, and reading takes
//   the low byte.
// - The older layouts of the road product are read only: ANSI texts
//   converted (an act's label cut to 40), the old file's comments taken
//   from the old text table by ident (empty when it has none), and an old
//   item's origin derived from its label among the old labels of its type.
// - Built-in rows: the 23 medical items at every load, each found by
//   origin; unless only searching, a user's item of the same kind and label
//   takes the origin, else the item is made, through the item service
//   (protected). Every number, 0 included, is registered as built in.
#include "formats/shared/NetTableQdr_Commun.h"
#include "formats/shared/NetTableQdr_OriginesAnciennes.h"
#include "formats/shared/NetXiQdrDisposition.h"
#include "model/shared/TableQdr_ActeMedical.h"
#include "model/shared/TableQdr_DossierMedical.h"
#include "model/shared/TableQdr_InfoMedicale.h"
#include "model/shared/TableQdr_RelationDossierInfoMedical.h"

namespace formats::shared {

QUORVEL_TABLES_DU_MODELE(ActeMedical, DossierMedical, InfoMedicale, RelationDossierInfoMedical)

namespace medical {
QUORVEL_CHAMPS_NET(Ident, Libelle, IdentDossierMedical, NumeroDossierMedical, IdentInfoMedicale, NumeroInfoMedicale,
                   DateRappel, NomMedecin, NoTelephoneMedecin, TelephoneMedecin, HospitatlisationAutorise,
                   IdentCommentaire, Commentaire, IdentCommentaireParent, CommentaireParent, TypeInfo, Alimentaire,
                   OrigineCreation)
}  // namespace medical

struct TypeNetActeMedical : TDispositionNet<86, medical::Ident<Cardinal>, medical::Libelle<core::TypeChaineCourte40>> {
};
struct TypeNetRelationDossierInfoMedical
    : TDispositionNet<
          20, medical::Ident<Cardinal>,
          medical::IdentDossierMedical<Cardinal, TReferenceRequise<medical::NumeroDossierMedical<>, TXiDossierMedical>>,
          medical::IdentInfoMedicale<Cardinal, TReferenceRequise<medical::NumeroInfoMedicale<>, TXiInfoMedicale>>,
          medical::DateRappel<core::TDateTime>> {};

struct TypeNetDossierMedical
    : TDispositionNetParChamps<21, medical::Ident<Cardinal>, medical::NomMedecin<String>,
                               medical::TelephoneMedecin<String>, medical::HospitatlisationAutorise<TBooleenStocke>,
                               medical::Commentaire<String>, medical::CommentaireParent<String>> {};

// The origin and the kind: the ordinal in a Cardinal, read from its low byte.
struct TypeNetInfoMedicale
    : TDispositionNetParChamps<17, medical::Ident<Cardinal>, medical::OrigineCreation<Cardinal, TOrigineOctetBas>,
                               medical::Libelle<String>, medical::TypeInfo<Cardinal, TOrigineOctetBas>,
                               medical::Alimentaire<TBooleenStocke>> {};

// ---- older layouts (read only) ----

// The origin an old item's label names among the old labels of its type
// ("Tétanos"... for the vaccinations), trimmed, case ignored.
model::shared::TypeOrigineCreationInfoMedicale OrigineCreationInfoMedicaleDuLibelle(
    const String& ALibelle, model::shared::TypeGenreInfoMedicale ATypeInfo);

namespace medical {
// A comment of an old file: the old text table's text of its ident (empty
// when it has none).
String CommentaireAncien(const TNetXiQdr& ANet, Cardinal AIdent, TRef<core::IErreur>&);
// The label, then the origin it names among its type's, once the type is read.
void OrigineDuLibelle(const TNetXiQdr&, TypeInfoMedicale& X);
using TLibelleEtSonOrigine = TEnDernier<TPuis<TCopie, &OrigineDuLibelle>>;
}  // namespace medical

struct TypeNetActeMedicalVLQAvant11_0_0
    : TAvant<TypeNetActeMedical, 48, TRetype<medical::Libelle<TypeChaineAnsiAncienne<44>>>> {};

struct TypeNetDossierMedicalVLQAvant12_0_0
    : TAvantBrut<
          TypeNetDossierMedical, 157, TRetype<medical::NomMedecin<core::TypeChaineCourte50, TCopie>>,
          TRemplace<medical::TelephoneMedecin<>,
                    medical::NoTelephoneMedecin<core::TypeChaineCourte20, TCopieVers<medical::TelephoneMedecin<>>>>,
          TRetype<medical::HospitatlisationAutorise<core::Byte, TCopie>>,
          TRemplace<
              medical::Commentaire<>,
              medical::IdentCommentaire<Cardinal, TLecturePar<medical::Commentaire<>, &medical::CommentaireAncien>>>,
          TRemplace<medical::CommentaireParent<>,
                    medical::IdentCommentaireParent<
                        Cardinal, TLecturePar<medical::CommentaireParent<>, &medical::CommentaireAncien>>>> {};
struct TypeNetDossierMedicalVLQAvant11_0_0
    : TAvant<TypeNetDossierMedicalVLQAvant12_0_0, 88, TRetype<medical::NomMedecin<TypeChaineAnsiAncienne<51>>>,
             TRetype<medical::NoTelephoneMedecin<TypeChaineAnsiAncienne<21>>>, TAligne> {};

struct TypeNetInfoMedicaleVLQAvant12_0_0
    : TAvantBrut<TypeNetInfoMedicale, 108, TRetireNonLu<medical::OrigineCreation<>>,
                 TRetype<medical::Libelle<core::TypeChaineCourte50, medical::TLibelleEtSonOrigine>>,
                 TRetype<medical::TypeInfo<model::shared::TypeGenreInfoMedicale, TCopie>>,
                 TRetype<medical::Alimentaire<core::Byte, TCopie>>> {};
struct TypeNetInfoMedicaleVLQAvant11_0_0
    : TAvant<TypeNetInfoMedicaleVLQAvant12_0_0, 60, TRetype<medical::Libelle<TypeChaineAnsiAncienne<51>>>, TAligne> {};

struct TypeNetRelationDossierInfoMedicalVLQAvant11_0_0 : TAvant<TypeNetRelationDossierInfoMedical, 24, TAligne> {};

QUORVEL_NET_QDR_CLASSES(ActeMedical, VLQAvant11_0_0)
QUORVEL_NET_QDR_CLASSES(DossierMedical, VLQAvant12_0_0, VLQAvant11_0_0)
QUORVEL_NET_QDR_CLASSES(InfoMedicale, VLQAvant12_0_0, VLQAvant11_0_0)
QUORVEL_NET_QDR_CLASSES(RelationDossierInfoMedical, VLQAvant11_0_0)

// ---- built-in rows ----

QUORVEL_GESTIONNAIRE_ARTICLES_INITIAUX(TGestionnaireArticlesInitiauxInfoMedicale, TGestionnaireArticlesInitiauxMarvix,
                                       PreExistants)

// Each table registered by its older layouts' rules.
QUORVEL_INSTANCIATEURS(ActeMedical, DossierMedical, InfoMedicale, RelationDossierInfoMedical)

}  // namespace formats::shared

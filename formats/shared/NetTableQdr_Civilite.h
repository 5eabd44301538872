#pragma once
// The guardians' reference lists: CIVILITE (ident, origin in the low byte
// of a 4-byte field, name; field by field), PROFESSION and LIENPARENTE
// (packed: ident and three short strings), SITUATION (ident and three
// strings, field by field) and RELATIONPROFESSIONSITUATION (packed: ident
// and the profession's and the situation's idents, both required). The four
// built-in civilities are found or made after CIVILITE is read. The older
// layouts of both products hold ANSI or shorter texts, converted to the
// row's (cut to its capacity); an old civility's origin is recognised from
// its name.
#include "formats/shared/NetTableQdr_Commun.h"
#include "formats/shared/NetXiQdrDisposition.h"
#include "model/shared/TableQdr_Civilite.h"
#include "model/shared/TableQdr_LienParente.h"
#include "model/shared/TableQdr_RelationProfessionSituation.h"

namespace formats::shared {

QUORVEL_TABLES_DU_MODELE(Civilite, LienParente, Profession, RelationProfessionSituation, Situation)

namespace liste_sconet {
QUORVEL_CHAMPS_NET(Ident, LibelleLong, LibelleCourt, CodeSconet, Code, Libelle)
// Ident, long label of 40, short label of 10 and a national code of NCode.
template <int NCode, Integer Taille>
using TCourte = TDispositionNet<Taille, Ident<Cardinal>, LibelleLong<core::TypeChaineCourte40>,
                                LibelleCourt<core::TypeChaineCourte10>, CodeSconet<core::_TYPE_CHAINE_COURTE<NCode>>>;
// A raw TCourte<NCode> as its differences from the situations' current layout.
template <int NCode>
using TCourteDesChaines = TDifferences<TRetype<LibelleLong<core::TypeChaineCourte40, TCopie>>,
                                       TRetype<LibelleCourt<core::TypeChaineCourte10, TCopie>>,
                                       TRetype<CodeSconet<core::_TYPE_CHAINE_COURTE<NCode>, TCopie>>>;
// The 60-byte layout of ANSI texts; the code (3 characters) is cut to the
// row's capacity only.
using TAnsi =
    TDifferences<TRetype<LibelleLong<TypeChaineAnsiAncienne<41>>>, TRetype<LibelleCourt<TypeChaineAnsiAncienne<11>>>,
                 TRetype<CodeSconet<TypeChaineAnsiAncienne<4>, TCopie>>>;
}  // namespace liste_sconet

namespace civilite {
QUORVEL_CHAMPS_NET(Ident, OrigineCreation, Nom, Libelle, IdentProfession, IdentSituation, NumeroProfession,
                   NumeroSituation)
// The name, whole, and the origin it gives for AProduit.
template <TypeProduitQuorvel AProduit>
void OrigineDuNom(const TNetXiQdr&, TypeCivilite& X) {
  X.OrigineCreation = TXiCivilite::RechercherOrigineCreationCiviliteAvantMarvix(X.Nom, AProduit);
}
template <TypeProduitQuorvel AProduit>
using TNomEtSonOrigine = TPuis<TCopieVers<Nom<>>, &OrigineDuNom<AProduit>>;
}  // namespace civilite

// ---- layouts, each old one after the next ----

// The origin in the low byte, the other bytes 0.
struct TypeNetCivilite : TDispositionNetParChamps<12, civilite::Ident<Cardinal>, civilite::OrigineCreation<Cardinal>,
                                                  civilite::Nom<String>> {};
// The situations' ident and three strings, copied as they are both ways.
struct TypeNetSituation
    : TDispositionNetParChamps<16, liste_sconet::Ident<Cardinal>, liste_sconet::LibelleLong<String>,
                               liste_sconet::LibelleCourt<String>, liste_sconet::CodeSconet<String>> {};

// Both references are required: 0 or an unknown ident gives 0 and the
// conversion error naming the referenced table; the row is kept.
struct TypeNetRelationProfessionSituation
    : TDispositionNet<
          12, civilite::Ident<Cardinal>,
          civilite::IdentProfession<Cardinal, TReferenceRequise<civilite::NumeroProfession<>, TXiProfession>>,
          civilite::IdentSituation<Cardinal, TReferenceRequise<civilite::NumeroSituation<>, TXiSituation>>> {};
struct TypeNetRelationProfessionSituationVLQAvant11_0_0 : TAvant<TypeNetRelationProfessionSituation, 12> {};
struct TypeNetRelationProfessionSituationZKTAvant1500 : TAvant<TypeNetRelationProfessionSituation, 12> {};

struct TypeNetProfession : liste_sconet::TCourte<2, 114> {};
struct TypeNetProfessionVLQAvant11_0_0 : TAvant<TypeNetProfession, 60, liste_sconet::TAnsi> {};
// The timetabling product's code is its CodeGEP.
struct TypeNetProfessionZKTAvant1600 : TAvant<TypeNetProfession, 114> {};
struct TypeNetProfessionZKTAvant1500 : TAvant<TypeNetProfessionZKTAvant1600, 60, liste_sconet::TAnsi> {};

struct TypeNetLienParente : liste_sconet::TCourte<1, 112> {};
struct TypeNetLienParenteVLQAvant11_0_0 : TAvant<TypeNetLienParente, 60, liste_sconet::TAnsi> {};
struct TypeNetLienParenteZKTAvant1500 : TAvant<TypeNetLienParente, 60, liste_sconet::TAnsi> {};

// The situations' older layouts are the lists' raw ones, read into its row.
struct TypeNetSituationVLQAvant12_0_0 : TAvantBrut<TypeNetSituation, 112, liste_sconet::TCourteDesChaines<1>> {};
struct TypeNetSituationVLQAvant11_0_0 : TAvant<TypeNetSituationVLQAvant12_0_0, 60, liste_sconet::TAnsi> {};
// The code as the short label, the label as the long one, no national code.
struct TypeNetSituationVLQAvant10_0_0
    : TAvant<TypeNetSituationVLQAvant11_0_0, 52,
             TRemplace<liste_sconet::LibelleLong<>,
                       liste_sconet::Code<TypeChaineAnsiAncienne<5>, TCopieVers<liste_sconet::LibelleCourt<>>>>,
             TRemplace<liste_sconet::LibelleCourt<>,
                       liste_sconet::Libelle<TypeChaineAnsiAncienne<43>, TCopieVers<liste_sconet::LibelleLong<>>>>,
             TRetire<liste_sconet::CodeSconet<>>> {};
struct TypeNetSituationZKTAvant1600 : TAvantBrut<TypeNetSituation, 114, liste_sconet::TCourteDesChaines<2>> {};
struct TypeNetSituationZKTAvant1500 : TAvant<TypeNetSituationZKTAvant1600, 60, liste_sconet::TAnsi> {};

// The civilities' older layouts carry no origin: the whole name gives it,
// for the writing product.
struct TypeNetCiviliteVLQAvant12_0_0
    : TAvantBrut<TypeNetCivilite, 46, TRetireNonLu<civilite::OrigineCreation<>>,
                 TRetype<civilite::Nom<core::_TYPE_CHAINE_COURTE<20>,
                                       civilite::TNomEtSonOrigine<TypeProduitQuorvel::Tzq_VELMARE>>>> {};
struct TypeNetCiviliteVLQAvant11_0_0
    : TAvant<TypeNetCiviliteVLQAvant12_0_0, 28, TRetype<civilite::Nom<TypeChaineAnsiAncienne<24>>>> {};
struct TypeNetCiviliteZKTAvant1600
    : TAvantBrut<
          TypeNetCivilite, 16, TRetireNonLu<civilite::OrigineCreation<>>,
          TRemplace<civilite::Nom<>, civilite::Libelle<core::TypeChaineCourte5,
                                                       civilite::TNomEtSonOrigine<TypeProduitQuorvel::Tzq_ZKT>>>> {};
struct TypeNetCiviliteZKTAvant1500
    : TAvant<TypeNetCiviliteZKTAvant1600, 12, TRetype<civilite::Libelle<TypeChaineAnsiAncienne<8>>>> {};

QUORVEL_NET_QDR_CLASSES(Civilite, VLQAvant12_0_0, VLQAvant11_0_0, ZKTAvant1600, ZKTAvant1500)
QUORVEL_NET_QDR_CLASSES(Situation, VLQAvant12_0_0, VLQAvant11_0_0, VLQAvant10_0_0, ZKTAvant1600, ZKTAvant1500)
QUORVEL_NET_QDR_CLASSES(Profession, VLQAvant11_0_0, ZKTAvant1600, ZKTAvant1500)
QUORVEL_NET_QDR_CLASSES(LienParente, VLQAvant11_0_0, ZKTAvant1500)
QUORVEL_NET_QDR_CLASSES(RelationProfessionSituation, VLQAvant11_0_0, ZKTAvant1500)

// The four built-in civilities, in order: each found by origin, else by
// name; unless searching only, the row found by name takes the origin
// through the civility service, and a missing one is made through it. The
// couple's row found by origin gets its name back in a timetabling base
// before 16. Every number (0 included) is marked built in, after the hook.
QUORVEL_GESTIONNAIRE_ARTICLES_INITIAUX_SELON(TGestionnaireArticlesInitiauxCivilite, TGestionnaireArticlesInitiauxMarvix,
                                             ZKTAvant16, PreExistants, ApresChaque)

// Each table registered by its layout rules, first that holds wins.
QUORVEL_INSTANCIATEURS(Civilite, Profession, Situation, RelationProfessionSituation, LienParente)

}  // namespace formats::shared

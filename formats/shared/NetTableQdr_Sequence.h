#pragma once
// Stored formats of the timetable grid's sequences and named grid entries,
// and of the weightings. SEQUENCE and SEQUENCEGRILLE have an older layout
// in this product's bases before 11.0.0; PONDERATION one in the timetabling
// product's bases before 14.0.99.0. Older layouts are read only.
//
// Sequence rows that come with a deletion command are neither converted
// nor written.
#include <array>

#include "formats/shared/NetTableQdr_Commun.h"
#include "formats/shared/NetXiQdrDisposition.h"
#include "model/shared/TableQdr_Ponderation.h"
#include "model/shared/TableQdr_Sequence.h"
#include "model/shared/TableQdr_SequenceGrille.h"

namespace formats::shared {

QUORVEL_TYPES_PARTAGES(TypePonderation, TypeSequence, TypeSequenceGrille)

namespace sequence {
QUORVEL_CHAMPS_NET(Ident, Place, CodeSequence, PlaceDebut, DureeSequence, Nom, AffichageSequence, Numerateur,
                   Denominateur, DepuisSTSWEB)

// The screen and print flags, one byte each: any non-zero byte is true.
struct TAffichage {
  template <class C, class Ligne>
  static void Lire(const TNetXiQdr&, const std::array<core::Byte, 2>& AStocke, Ligne& X, TRef<core::IErreur>&) {
    X.AffichageSequence[model::shared::TypeDestinationLibelle::PourEcran] = AStocke[0] != 0;
    X.AffichageSequence[model::shared::TypeDestinationLibelle::PourImpression] = AStocke[1] != 0;
  }
  template <class C, class Ligne>
  static void Ecrire(const TNetXiQdr&, const Ligne& X, std::array<core::Byte, 2>& AStocke, TRef<core::IErreur>&) {
    AStocke[0] = X.AffichageSequence[model::shared::TypeDestinationLibelle::PourEcran] ? 1 : 0;
    AStocke[1] = X.AffichageSequence[model::shared::TypeDestinationLibelle::PourImpression] ? 1 : 0;
  }
};
}  // namespace sequence

// ---- layouts, each old one after the next ----

struct TypeNetSequence : TDispositionNet<18, sequence::Ident<Cardinal>, sequence::CodeSequence<core::TypeChaineCourte2>,
                                         sequence::PlaceDebut<Cardinal>, sequence::DureeSequence<Cardinal>> {};
// Its code cut to its first 2 characters.
struct TypeNetSequenceVLQAvant11_0_0
    : TAvant<TypeNetSequence, 16, TRetype<sequence::CodeSequence<TypeChaineAnsiAncienne<4>>>> {};

struct TypeNetSequenceGrille
    : TDispositionNet<14, sequence::Ident<Cardinal>, sequence::Nom<core::TypeChaineCourte3>,
                      sequence::AffichageSequence<std::array<core::Byte, 2>, sequence::TAffichage>> {};
// The old row's place is its ident.
struct TypeNetSequenceGrilleVLQAvant11_0_0
    : TAvant<TypeNetSequenceGrille, 12,
             TRemplace<sequence::Ident<>, sequence::Place<Cardinal, TCopieVers<sequence::Ident<>>>>,
             TRetype<sequence::Nom<TypeChaineAnsiAncienne<3>>>, TAligne> {};

struct TypeNetPonderation : TDispositionNet<21, sequence::Ident<Cardinal>, sequence::Numerateur<double>,
                                            sequence::Denominateur<double>, sequence::DepuisSTSWEB<core::Byte>> {};
struct TypeNetPonderationZKTAvant1500 : TAvant<TypeNetPonderation, 32, TAligne> {};

QUORVEL_NET_QDR_CLASSES_SANS_SUPPRESSION(Sequence, VLQAvant11_0_0)
QUORVEL_NET_QDR_CLASSES_SANS_SUPPRESSION(SequenceGrille, VLQAvant11_0_0)
QUORVEL_NET_QDR_CLASSES(Ponderation, ZKTAvant1500)

// The neutral weighting 1/1, then 1.25, 0.75, 1.5, 1.75, 2 and 0.5 (over
// 1): each found by its ratio, else created unless searching; the table
// keeps the first as its neutral weighting and the six others as built in
// (0 for a missing one).
QUORVEL_GESTIONNAIRE_ARTICLES_INITIAUX(TGestionnaireArticlesInitiauxPonderation, TGestionnaireArticlesInitiauxMarvix,
                                       PreExistants)

QUORVEL_TABLES_SELON(Sequence, SequenceGrille, Ponderation)

}  // namespace formats::shared

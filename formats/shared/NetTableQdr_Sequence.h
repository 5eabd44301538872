#pragma once
// Stored formats of the timetable grid's sequences and named grid entries,
// and of the weightings. SEQUENCE and SEQUENCEGRILLE have an older layout
// in this product's bases before 11.0.0; PONDERATION one in the timetabling
// product's bases before 14.0.99.0. Older layouts are read only.
//
// Byte layouts (packed, little-endian; (N) a short string of capacity N: a
// 16-bit length then N UTF-16 units; WN an ANSI string of width N: a length
// byte then N-1 Windows-1252 bytes; flags one byte, any non-zero byte true):
//   SEQUENCE        18: Ident 0, CodeSequence(2) 4, PlaceDebut 10, DureeSequence 14
//          <11.0.0  16: Ident 0, CodeSequence W4 4 (its first 2 kept), PlaceDebut 8, DureeSequence 12
//   SEQUENCEGRILLE  14: Ident 0, Nom(3) 4, AffichageSequence (screen, print) 12
//          <11.0.0  12: Place 0 (the row's ident), Nom W3 4, AffichageSequence 7, filler 3
//   PONDERATION     21: Ident 0, Numerateur 4, Denominateur 12 (doubles), DepuisSTSWEB 20
//          <15.0    32: Ident 0, filler 4, Numerateur 8, Denominateur 16, DepuisSTSWEB 24, filler 7
// Sequence rows that come with a deletion command are neither converted
// nor written.
#include "formats/shared/NetTableQdr_Commun.h"
#include "model/shared/TableQdr_Ponderation.h"
#include "model/shared/TableQdr_Sequence.h"
#include "model/shared/TableQdr_SequenceGrille.h"

namespace formats::shared {

using model::shared::TypePonderation;
using model::shared::TypeSequence;
using model::shared::TypeSequenceGrille;

#pragma pack(push, 1)
struct TypeNetSequence {
  static constexpr Integer kTailleBrute = 18;
  Cardinal Ident = 0;
  core::TypeChaineCourte2 CodeSequence;
  Cardinal PlaceDebut = 0;
  Cardinal DureeSequence = 0;
};
struct TypeNetSequenceVLQAvant11_0_0 {
  static constexpr Integer kTailleBrute = 16;
  Cardinal Ident = 0;
  TypeChaineAnsiAncienne<4> CodeSequence;
  Cardinal PlaceDebut = 0;
  Cardinal DureeSequence = 0;
};
struct TypeNetSequenceGrille {
  static constexpr Integer kTailleBrute = 14;
  Cardinal Ident = 0;
  core::TypeChaineCourte3 Nom;
  core::Byte AffichageSequence[2] = {};
};
struct TypeNetSequenceGrilleVLQAvant11_0_0 {
  static constexpr Integer kTailleBrute = 12;
  Cardinal Place = 0;
  TypeChaineAnsiAncienne<3> Nom;
  core::Byte AffichageSequence[2] = {};
  core::Byte Bourrage[3] = {};
};
struct TypeNetPonderation {
  static constexpr Integer kTailleBrute = 21;
  Cardinal Ident = 0;
  double Numerateur = 0;
  double Denominateur = 0;
  core::Byte DepuisSTSWEB = 0;
};
struct TypeNetPonderationZKTAvant1500 {
  static constexpr Integer kTailleBrute = 32;
  Cardinal Ident = 0;
  core::Byte Bourrage1[4] = {};
  double Numerateur = 0;
  double Denominateur = 0;
  core::Byte DepuisSTSWEB = 0;
  core::Byte Bourrage2[7] = {};
};
#pragma pack(pop)

QUORVEL_DECRIRE_RECORD(TypeNetSequence, Ident, CodeSequence, PlaceDebut, DureeSequence)
QUORVEL_DECRIRE_RECORD(TypeNetSequenceVLQAvant11_0_0, Ident, CodeSequence, PlaceDebut, DureeSequence)
QUORVEL_DECRIRE_RECORD(TypeNetSequenceGrille, Ident, Nom, AffichageSequence)
QUORVEL_DECRIRE_RECORD(TypeNetSequenceGrilleVLQAvant11_0_0, Place, Nom, AffichageSequence, Bourrage)
QUORVEL_DECRIRE_RECORD(TypeNetPonderation, Ident, Numerateur, Denominateur, DepuisSTSWEB)
QUORVEL_DECRIRE_RECORD(TypeNetPonderationZKTAvant1500, Ident, Bourrage1, Numerateur, Denominateur, DepuisSTSWEB,
                       Bourrage2)

class TNetSequence : public TNetXiQdrType<TypeSequence, TypeNetSequence> {
  QUORVEL_CLASSE(TNetSequence, TNetXiQdr)

 public:
  using TNetXiQdrType::TNetXiQdrType;
  [[nodiscard]] TRef<core::IErreur> DeserialiserArticle(const TypeNetSequence& ANet, TypeSequence& AXi,
                                                        TypeNetCommande ACommande) override;
  [[nodiscard]] TRef<core::IErreur> SerialiserArticle(const TypeSequence& AXi, TypeNetSequence& ANet, TypeNetCommande ACommande,
                                                      Cardinal ANumero) override;
};
class TNetSequenceVLQAvant11_0_0 : public TNetXiQdrType<TypeSequence, TypeNetSequenceVLQAvant11_0_0> {
  QUORVEL_CLASSE(TNetSequenceVLQAvant11_0_0, TNetXiQdr)

 public:
  using TNetXiQdrType::TNetXiQdrType;
  [[nodiscard]] TRef<core::IErreur> DeserialiserArticle(const TypeNetSequenceVLQAvant11_0_0& ANet, TypeSequence& AXi,
                                                        TypeNetCommande ACommande) override;
};
class TNetSequenceGrille : public TNetXiQdrType<TypeSequenceGrille, TypeNetSequenceGrille> {
  QUORVEL_CLASSE(TNetSequenceGrille, TNetXiQdr)

 public:
  using TNetXiQdrType::TNetXiQdrType;
  [[nodiscard]] TRef<core::IErreur> DeserialiserArticle(const TypeNetSequenceGrille& ANet, TypeSequenceGrille& AXi,
                                                        TypeNetCommande ACommande) override;
  [[nodiscard]] TRef<core::IErreur> SerialiserArticle(const TypeSequenceGrille& AXi, TypeNetSequenceGrille& ANet,
                                                      TypeNetCommande ACommande, Cardinal ANumero) override;
};
class TNetSequenceGrilleVLQAvant11_0_0
    : public TNetXiQdrType<TypeSequenceGrille, TypeNetSequenceGrilleVLQAvant11_0_0> {
  QUORVEL_CLASSE(TNetSequenceGrilleVLQAvant11_0_0, TNetXiQdr)

 public:
  using TNetXiQdrType::TNetXiQdrType;
  [[nodiscard]] TRef<core::IErreur> DeserialiserArticle(const TypeNetSequenceGrilleVLQAvant11_0_0& ANet, TypeSequenceGrille& AXi,
                                                        TypeNetCommande ACommande) override;
};
class TNetPonderation : public TNetXiQdrType<TypePonderation, TypeNetPonderation> {
  QUORVEL_CLASSE(TNetPonderation, TNetXiQdr)

 public:
  using TNetXiQdrType::TNetXiQdrType;
  [[nodiscard]] TRef<core::IErreur> DeserialiserArticle(const TypeNetPonderation& ANet, TypePonderation& AXi,
                                                        TypeNetCommande ACommande) override;
  [[nodiscard]] TRef<core::IErreur> SerialiserArticle(const TypePonderation& AXi, TypeNetPonderation& ANet,
                                                      TypeNetCommande ACommande, Cardinal ANumero) override;
};
class TNetPonderationZKTAvant1500 : public TNetXiQdrType<TypePonderation, TypeNetPonderationZKTAvant1500> {
  QUORVEL_CLASSE(TNetPonderationZKTAvant1500, TNetXiQdr)

 public:
  using TNetXiQdrType::TNetXiQdrType;
  [[nodiscard]] TRef<core::IErreur> DeserialiserArticle(const TypeNetPonderationZKTAvant1500& ANet, TypePonderation& AXi,
                                                        TypeNetCommande ACommande) override;
};

// The neutral weighting 1/1, then 1.25, 0.75, 1.5, 1.75, 2 and 0.5 (over
// 1): each found by its ratio, else created unless searching; the table
// keeps the first as its neutral weighting and the six others as built in
// (0 for a missing one).
class TGestionnaireArticlesInitiauxPonderation : public TGestionnaireArticlesInitiauxMarvix {
 public:
  using TGestionnaireArticlesInitiauxMarvix::TGestionnaireArticlesInitiauxMarvix;
  void GererArticlesPreExistants(bool AChercherSeulement) override;
};

TypeClasseNetXi ClasseNetSequence(TypeProduitQuorvel AProduit, const core::TypeVersion& AVersion);
TypeClasseNetXi ClasseNetSequenceGrille(TypeProduitQuorvel AProduit, const core::TypeVersion& AVersion);
TypeClasseNetXi ClasseNetPonderation(TypeProduitQuorvel AProduit, const core::TypeVersion& AVersion);

objectdb::TNetXi* InstancierSequence(TNetBaseQdr& ANetBase);
objectdb::TNetXi* InstancierSequenceGrille(TNetBaseQdr& ANetBase);
objectdb::TNetXi* InstancierPonderation(TNetBaseQdr& ANetBase);

}  // namespace formats::shared

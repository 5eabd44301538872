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
#include "model/shared/TableQdr_ActeMedical.h"
#include "model/shared/TableQdr_DossierMedical.h"
#include "model/shared/TableQdr_InfoMedicale.h"
#include "model/shared/TableQdr_RelationDossierInfoMedical.h"

namespace formats::shared {

using model::shared::TypeActeMedical;
using model::shared::TypeDossierMedical;
using model::shared::TypeInfoMedicale;
using model::shared::TypeRelationDossierInfoMedical;
using model::shared::TXiActeMedical;
using model::shared::TXiDossierMedical;
using model::shared::TXiInfoMedicale;
using model::shared::TXiRelationDossierInfoMedical;

#pragma pack(push, 1)
struct TypeNetActeMedical {
  static constexpr Integer kTailleBrute = 86;
  Cardinal Ident = 0;
  core::TypeChaineCourte40 Libelle;
};
struct TypeNetRelationDossierInfoMedical {
  static constexpr Integer kTailleBrute = 20;
  Cardinal Ident = 0;
  Cardinal IdentDossierMedical = 0;
  Cardinal IdentInfoMedicale = 0;
  core::TDateTime DateRappel = 0;
};
#pragma pack(pop)
QUORVEL_TAILLE_BRUTE(TypeNetActeMedical);
QUORVEL_CHAMP_BRUT(TypeNetActeMedical, Ident, 0);
QUORVEL_CHAMP_BRUT(TypeNetActeMedical, Libelle, 4);
QUORVEL_DECRIRE_RECORD(TypeNetActeMedical, Ident, Libelle)
QUORVEL_TAILLE_BRUTE(TypeNetRelationDossierInfoMedical);
QUORVEL_CHAMP_BRUT(TypeNetRelationDossierInfoMedical, IdentDossierMedical, 4);
QUORVEL_CHAMP_BRUT(TypeNetRelationDossierInfoMedical, IdentInfoMedicale, 8);
QUORVEL_CHAMP_BRUT(TypeNetRelationDossierInfoMedical, DateRappel, 12);
QUORVEL_DECRIRE_RECORD(TypeNetRelationDossierInfoMedical, Ident, IdentDossierMedical, IdentInfoMedicale, DateRappel)

struct TypeNetDossierMedical {
  static constexpr Integer kTailleDeclaree = 21;
  Cardinal Ident = 0;
  String NomMedecin;
  String TelephoneMedecin;
  bool HospitatlisationAutorise = false;
  String Commentaire;
  String CommentaireParent;
};
QUORVEL_DECRIRE_RECORD(TypeNetDossierMedical, Ident, NomMedecin, TelephoneMedecin, HospitatlisationAutorise,
                       Commentaire, CommentaireParent)
#define QUORVEL_M(c) &TypeNetDossierMedical::c
QUORVEL_TAILLE_DECLAREE(TypeNetDossierMedical, 21, QUORVEL_M(Ident), QUORVEL_M(NomMedecin),
                        QUORVEL_M(TelephoneMedecin), QUORVEL_M(HospitatlisationAutorise), QUORVEL_M(Commentaire),
                        QUORVEL_M(CommentaireParent));
#undef QUORVEL_M

struct TypeNetInfoMedicale {
  static constexpr Integer kTailleDeclaree = 17;
  Cardinal Ident = 0;
  Cardinal OrigineCreation = 0;  // ordinal of TypeOrigineCreationInfoMedicale
  String Libelle;
  Cardinal TypeInfo = 0;  // ordinal of TypeGenreInfoMedicale
  bool Alimentaire = false;
};
QUORVEL_DECRIRE_RECORD(TypeNetInfoMedicale, Ident, OrigineCreation, Libelle, TypeInfo, Alimentaire)
#define QUORVEL_M(c) &TypeNetInfoMedicale::c
QUORVEL_TAILLE_DECLAREE(TypeNetInfoMedicale, 17, QUORVEL_M(Ident), QUORVEL_M(OrigineCreation), QUORVEL_M(Libelle),
                        QUORVEL_M(TypeInfo), QUORVEL_M(Alimentaire));
#undef QUORVEL_M

QUORVEL_NET_QDR_COURANT(TNetActeMedical, TypeActeMedical, TypeNetActeMedical)
QUORVEL_NET_QDR_COURANT(TNetDossierMedical, TypeDossierMedical, TypeNetDossierMedical)
QUORVEL_NET_QDR_COURANT(TNetInfoMedicale, TypeInfoMedicale, TypeNetInfoMedicale)
QUORVEL_NET_QDR_COURANT(TNetRelationDossierInfoMedical, TypeRelationDossierInfoMedical,
                        TypeNetRelationDossierInfoMedical)

// ---- older layouts (read only) ----

#pragma pack(push, 1)
struct TypeNetActeMedicalVLQAvant11_0_0 {
  static constexpr Integer kTailleBrute = 48;
  Cardinal Ident = 0;
  TypeChaineAnsiAncienne<44> Libelle;
};
struct TypeNetDossierMedicalVLQAvant11_0_0 {
  static constexpr Integer kTailleBrute = 88;
  Cardinal Ident = 0;
  TypeChaineAnsiAncienne<51> NomMedecin;
  TypeChaineAnsiAncienne<21> NoTelephoneMedecin;
  bool HospitatlisationAutorise = false;
  core::Byte Bourrage[3] = {};
  Cardinal IdentCommentaire = 0;
  Cardinal IdentCommentaireParent = 0;
};
struct TypeNetDossierMedicalVLQAvant12_0_0 {
  static constexpr Integer kTailleBrute = 157;
  Cardinal Ident = 0;
  core::TypeChaineCourte50 NomMedecin;
  core::TypeChaineCourte20 NoTelephoneMedecin;
  bool HospitatlisationAutorise = false;
  Cardinal IdentCommentaire = 0;
  Cardinal IdentCommentaireParent = 0;
};
struct TypeNetInfoMedicaleVLQAvant11_0_0 {
  static constexpr Integer kTailleBrute = 60;
  Cardinal Ident = 0;
  TypeChaineAnsiAncienne<51> Libelle;
  model::shared::TypeGenreInfoMedicale TypeInfo{};
  bool Alimentaire = false;
  core::Byte Bourrage[3] = {};
};
struct TypeNetInfoMedicaleVLQAvant12_0_0 {
  static constexpr Integer kTailleBrute = 108;
  Cardinal Ident = 0;
  core::TypeChaineCourte50 Libelle;
  model::shared::TypeGenreInfoMedicale TypeInfo{};
  bool Alimentaire = false;
};
struct TypeNetRelationDossierInfoMedicalVLQAvant11_0_0 {
  static constexpr Integer kTailleBrute = 24;
  Cardinal Ident = 0;
  Cardinal IdentDossierMedical = 0;
  Cardinal IdentInfoMedicale = 0;
  core::Byte Bourrage[4] = {};
  core::TDateTime DateRappel = 0;
};
#pragma pack(pop)
QUORVEL_TAILLE_BRUTE(TypeNetActeMedicalVLQAvant11_0_0);
QUORVEL_CHAMP_BRUT(TypeNetActeMedicalVLQAvant11_0_0, Libelle, 4);
QUORVEL_DECRIRE_RECORD(TypeNetActeMedicalVLQAvant11_0_0, Ident, Libelle)
QUORVEL_TAILLE_BRUTE(TypeNetDossierMedicalVLQAvant11_0_0);
QUORVEL_CHAMP_BRUT(TypeNetDossierMedicalVLQAvant11_0_0, NomMedecin, 4);
QUORVEL_CHAMP_BRUT(TypeNetDossierMedicalVLQAvant11_0_0, NoTelephoneMedecin, 55);
QUORVEL_CHAMP_BRUT(TypeNetDossierMedicalVLQAvant11_0_0, HospitatlisationAutorise, 76);
QUORVEL_CHAMP_BRUT(TypeNetDossierMedicalVLQAvant11_0_0, IdentCommentaire, 80);
QUORVEL_CHAMP_BRUT(TypeNetDossierMedicalVLQAvant11_0_0, IdentCommentaireParent, 84);
QUORVEL_DECRIRE_RECORD(TypeNetDossierMedicalVLQAvant11_0_0, Ident, NomMedecin, NoTelephoneMedecin,
                       HospitatlisationAutorise, Bourrage, IdentCommentaire, IdentCommentaireParent)
QUORVEL_TAILLE_BRUTE(TypeNetDossierMedicalVLQAvant12_0_0);
QUORVEL_CHAMP_BRUT(TypeNetDossierMedicalVLQAvant12_0_0, NomMedecin, 4);
QUORVEL_CHAMP_BRUT(TypeNetDossierMedicalVLQAvant12_0_0, NoTelephoneMedecin, 106);
QUORVEL_CHAMP_BRUT(TypeNetDossierMedicalVLQAvant12_0_0, HospitatlisationAutorise, 148);
QUORVEL_CHAMP_BRUT(TypeNetDossierMedicalVLQAvant12_0_0, IdentCommentaire, 149);
QUORVEL_CHAMP_BRUT(TypeNetDossierMedicalVLQAvant12_0_0, IdentCommentaireParent, 153);
QUORVEL_DECRIRE_RECORD(TypeNetDossierMedicalVLQAvant12_0_0, Ident, NomMedecin, NoTelephoneMedecin,
                       HospitatlisationAutorise, IdentCommentaire, IdentCommentaireParent)
QUORVEL_TAILLE_BRUTE(TypeNetInfoMedicaleVLQAvant11_0_0);
QUORVEL_CHAMP_BRUT(TypeNetInfoMedicaleVLQAvant11_0_0, Libelle, 4);
QUORVEL_CHAMP_BRUT(TypeNetInfoMedicaleVLQAvant11_0_0, TypeInfo, 55);
QUORVEL_CHAMP_BRUT(TypeNetInfoMedicaleVLQAvant11_0_0, Alimentaire, 56);
QUORVEL_DECRIRE_RECORD(TypeNetInfoMedicaleVLQAvant11_0_0, Ident, Libelle, TypeInfo, Alimentaire, Bourrage)
QUORVEL_TAILLE_BRUTE(TypeNetInfoMedicaleVLQAvant12_0_0);
QUORVEL_CHAMP_BRUT(TypeNetInfoMedicaleVLQAvant12_0_0, Libelle, 4);
QUORVEL_CHAMP_BRUT(TypeNetInfoMedicaleVLQAvant12_0_0, TypeInfo, 106);
QUORVEL_CHAMP_BRUT(TypeNetInfoMedicaleVLQAvant12_0_0, Alimentaire, 107);
QUORVEL_DECRIRE_RECORD(TypeNetInfoMedicaleVLQAvant12_0_0, Ident, Libelle, TypeInfo, Alimentaire)
QUORVEL_TAILLE_BRUTE(TypeNetRelationDossierInfoMedicalVLQAvant11_0_0);
QUORVEL_CHAMP_BRUT(TypeNetRelationDossierInfoMedicalVLQAvant11_0_0, IdentDossierMedical, 4);
QUORVEL_CHAMP_BRUT(TypeNetRelationDossierInfoMedicalVLQAvant11_0_0, IdentInfoMedicale, 8);
QUORVEL_CHAMP_BRUT(TypeNetRelationDossierInfoMedicalVLQAvant11_0_0, DateRappel, 16);
QUORVEL_DECRIRE_RECORD(TypeNetRelationDossierInfoMedicalVLQAvant11_0_0, Ident, IdentDossierMedical,
                       IdentInfoMedicale, Bourrage, DateRappel)

QUORVEL_NET_QDR_LECTURE(TNetActeMedicalVLQAvant11_0_0, TypeActeMedical, TypeNetActeMedicalVLQAvant11_0_0)
QUORVEL_NET_QDR_LECTURE(TNetDossierMedicalVLQAvant11_0_0, TypeDossierMedical, TypeNetDossierMedicalVLQAvant11_0_0)
QUORVEL_NET_QDR_LECTURE(TNetDossierMedicalVLQAvant12_0_0, TypeDossierMedical, TypeNetDossierMedicalVLQAvant12_0_0)
QUORVEL_NET_QDR_LECTURE(TNetInfoMedicaleVLQAvant11_0_0, TypeInfoMedicale, TypeNetInfoMedicaleVLQAvant11_0_0)
QUORVEL_NET_QDR_LECTURE(TNetInfoMedicaleVLQAvant12_0_0, TypeInfoMedicale, TypeNetInfoMedicaleVLQAvant12_0_0)
QUORVEL_NET_QDR_LECTURE(TNetRelationDossierInfoMedicalVLQAvant11_0_0, TypeRelationDossierInfoMedical,
                        TypeNetRelationDossierInfoMedicalVLQAvant11_0_0)

// The origin an old item's label names among the old labels of its type
// ("Tétanos"... for the vaccinations), trimmed, case ignored.
model::shared::TypeOrigineCreationInfoMedicale OrigineCreationInfoMedicaleDuLibelle(
    const String& ALibelle, model::shared::TypeGenreInfoMedicale ATypeInfo);

// ---- built-in rows ----

class TGestionnaireArticlesInitiauxInfoMedicale : public TGestionnaireArticlesInitiauxMarvix {
 public:
  using TGestionnaireArticlesInitiauxMarvix::TGestionnaireArticlesInitiauxMarvix;
  void GererArticlesPreExistants(bool AChercherSeulement) override;
};

const std::vector<TRegleFormatQdr>& ReglesFormatActeMedical();
const std::vector<TRegleFormatQdr>& ReglesFormatDossierMedical();
const std::vector<TRegleFormatQdr>& ReglesFormatInfoMedicale();
const std::vector<TRegleFormatQdr>& ReglesFormatRelationDossierInfoMedical();

objectdb::TNetXi* InstancierActeMedical(TNetBaseQdr& ANetBase);
objectdb::TNetXi* InstancierDossierMedical(TNetBaseQdr& ANetBase);
objectdb::TNetXi* InstancierInfoMedicale(TNetBaseQdr& ANetBase);
objectdb::TNetXi* InstancierRelationDossierInfoMedical(TNetBaseQdr& ANetBase);

}  // namespace formats::shared

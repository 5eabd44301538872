#pragma once
// The readers of the teachers' older layouts (NetXiQdr_Professeur.h states
// them). An old row carries what current bases keep apart:
//
// - Timetabling bases before 15.0.99.0: the constraints and the contact
//   (e-mail, SMS consent) are made locally with CreerCS, the three logins
//   (product, regional workspace, teacher edition) through the login
//   service with the initial login and password of their kind, the
//   inspector from its old name; every teacher takes the built-in profile 1.
// - This product's bases before 12.0.0: a row flagged as historical becomes
//   a past-year teacher (made through its service) and is dropped from the
//   teachers; every old ident is recorded with the ident it now names under
//   "SeparationProfesseurHistoriqueVLQ". The teacher-edition login is made
//   from the old password (the 16-byte form deciphered and upper-cased),
//   the constraints locally; the old teacher-information rows, when the
//   in-memory base holds their table, give the other logins and settings.
//
// Logins and passwords go only through the login routines and service and
// never into a message. Each reader first makes the built-in rows its rows
// point to: the rights profiles (timetabling) or the statuses (this product).
#include <array>
#include <optional>

#include "core/Type_MotDePasseCrypte.h"
#include "formats/shared/NetTableQdr_Commun.h"
#include "formats/shared/NetTableQdr_Historique.h"
#include "formats/shared/NetTableQdr_InspecteurPedagogique.h"
#include "formats/shared/NetXiQdr_Professeur.h"

namespace model::queries {
class TRequetesAuthentifiant;
}

namespace formats::shared {

// ---- the old teacher information of this product's bases before 12 ----

// Its stored layout is given nowhere, so no table of the stored base reads
// it: the in-memory table is found only when something has added it.
struct TypeInfosProfesseurVlqAvantMarvix {
  Cardinal Ident = 0;
  Cardinal NumeroAuthentifiant = 0;
  Cardinal NumeroAuthentifiantENT = 0;
  Cardinal NumeroAuthentifiantCAS = 0;
  Cardinal NumeroCoordonnees = 0;
  String NUMEN;
  String ParametresInternet;
  bool DestinataireInfosGenerales = false;
  bool DestinataireInfosParents = false;
  bool ConsultationCDTAutorisee = false;
  String CodeProfesseur;
  core::TDateTime DateDerniereTentativeAuthentification = 0;
  model::shared::TypeTableauTentativeConnexionCompte TentativeConnexionCompteAvecEchec{};
};
QUORVEL_DECRIRE_RECORD(TypeInfosProfesseurVlqAvantMarvix, Ident, NumeroAuthentifiant, NumeroAuthentifiantENT,
                       NumeroAuthentifiantCAS, NumeroCoordonnees, NUMEN, ParametresInternet, DestinataireInfosGenerales,
                       DestinataireInfosParents, ConsultationCDTAutorisee, CodeProfesseur,
                       DateDerniereTentativeAuthentification, TentativeConnexionCompteAvecEchec)
class TXiInfosProfesseurVlqAvantMarvix : public objectdb::TXiConvention<TypeInfosProfesseurVlqAvantMarvix> {};

// ---- the readers ----

// What one read of old teachers keeps: the tables, the converters and the
// translator found before the first row (the rules of the layouts reach
// them too).
class TLectureProfesseursAnciens : public TTablesDuProfesseur {
 public:
  // The old establishment ident AIdent through the old bases' translator
  // (the one ALecture found, when it is an old reader's), 0 without one.
  static Cardinal EtablissementTranslate(const TLectureProfesseursAnciens* ALecture, const TNetXiQdr& ANet,
                                         Cardinal AIdent);

 protected:
  TConvertisseurRessourceHistorique* FHistorique = nullptr;     // the dictionary's
  TConvertisseurInspecteurPedagogique* FInspecteurs = nullptr;  // the dictionary's
  // The old establishments' translator of the dictionary it was found in,
  // looked up by name once per read rather than once per row.
  core::ITranslateurCardinal* FEtablissementsVS = nullptr;
  core::TDictionnaireConvertisseurs* FDictionnaireEtablissementsVS = nullptr;
};

// The old layouts, each as the name of its reader and record after
// TNetProfesseur / TypeNetProfesseur: the timetabling product's, then this
// product's.
#define QUORVEL_PROFESSEURS_ANCIENS(X) \
  X(ZKTAvant1600)                      \
  X(ZKTAvant1500) X(ZKTAvant1401) X(ZKTAvant1305) X(VLQAvant12_0_0) X(VLQAvant11_0_0) X(BrisquetVLQAvant11_0_0)

// The reader of an old layout: the built-in rows made before the first row,
// the tables found once per read, the fields by their layouts' rules
// (NetXiQdr_Professeur.h), then the rows the old row carried. The
// timetabling product's: the constraints, the contact, the three logins and
// the inspector. This product's (they carry a past-year flag): the
// past-year split, the old information row, the teacher-edition login and
// the constraints.
template <class Stored>
class TNetProfesseurAncien : public TNetXiQdrType<TypeProfesseur, Stored>, public TLectureProfesseursAnciens {
  // Before each read: the inherited step, then the built-in rows of the
  // profiles' (timetabling) or the statuses' (this product) stored table,
  // created where missing.
  QUORVEL_NET_QDR_LECTEUR_ANCIEN(TypeProfesseur, Stored)

 private:
  static constexpr bool kZkt = !kAvecChamp<Stored, prof::Historique<>>;

  // A login row of kind AGenre through the service the caller found; its
  // number, 0 when the service is missing or fails (nothing of the login or
  // password is reported).
  Cardinal CreerAuthentifiant(const TRef<model::contracts::IServiceAuthentifiant>& AService,
                              model::shared::TypeGenreAuthentifiant AGenre, const core::TypeLoginCrypte& ALogin,
                              const core::TypeMotDePasseCrypte& AMotDePasse, bool AMasquerMDP);
  // The initial login of a teacher of these names for a kind; empty when
  // the base has no queries or they fail.
  core::TypeLoginCrypte LoginInitial(const String& ANom, const String& APrenom,
                                     model::shared::TypeGenreAuthentifiant AGenre);
  // The logins and settings of this product's old information row.
  void LireInfosProfesseur(Cardinal AIdentInfos, TypeProfesseur& X, TRef<core::IErreur>& AErreur);

  // The tables the old rows fill, among those the references name, and the
  // login queries: found once per read (the in-memory base's tables do not
  // change while it lives).
  template <class Xi>
  Xi* TableDe() {
    return this->template Table<Xi>(this->FBaseXi);
  }
  model::queries::TRequetesAuthentifiant* Requetes();

  model::queries::TRequetesAuthentifiant* FRequetes = nullptr;
  bool FRequetesTrouvees = false;
  // A login row as the table initialises it, but for its date, made once.
  std::optional<model::shared::TypeAuthentifiant> FAuthentifiantInitial;
};

#define QUORVEL_PROFESSEUR_ANCIEN_(S)                               \
  extern template class TNetProfesseurAncien<TypeNetProfesseur##S>; \
  QUORVEL_NET_QDR_CLASSE(TNetProfesseur##S, TNetProfesseurAncien<TypeNetProfesseur##S>)
QUORVEL_PROFESSEURS_ANCIENS(QUORVEL_PROFESSEUR_ANCIEN_)
#undef QUORVEL_PROFESSEUR_ANCIEN_

// The name under which timetabling bases before 16.0.0.0 translate an old
// establishment ident (they have no establishments table: every ident
// translates to 0).
inline constexpr const char16_t* kTranslateurEtablissementVSAvantMarvix = u"SuppressionEtablissementVSAvantMarvix";

// The converter "SeparationProfesseurHistoriqueVLQ" registered by the
// teachers' table, nullptr when none.
TConvertisseurRessourceHistorique* ConvertisseurProfesseurHistorique(objectdb::TNetXi* ANetXi);

// Registers the converters the old teacher rows need for a base of
// AProduit at AVersion: the past-year split (this product before 12.0.0)
// and the empty establishment translator (timetabling before 16.0.0.0).
void EnregistrerConvertisseursProfesseurAncien(objectdb::TNetXi* ANetXi, TypeProduitQuorvel AProduit,
                                               const core::TypeVersion& AVersion);

}  // namespace formats::shared

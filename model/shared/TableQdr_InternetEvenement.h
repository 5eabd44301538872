#pragma once
// The events of the published agenda, among them class councils, which
// carry the identity of their meeting in the timetabling product. A new
// event is an ordinary one, unpublished, black, with no audience.
#include "model/shared/TableQdr_Commun.h"
#include "model/shared/Type_GenreInternetEvenement.h"
#include "model/shared/Type_InternetPublic.h"

namespace model::shared {

struct TypeInternetEvenement {
  Cardinal Ident = 0;
  TypeChaineCourte50 Titre;
  TDateTime DateDeDebut = 0;
  TDateTime DateDeFin = 0;
  TDateTime HeureDeDebut = 0;
  TDateTime HeureDeFin = 0;
  bool SansHoraire = false;  // all day
  TColor Couleur = 0;
  TypeChaineCourte255 Commentaire;
  bool Publie = false;
  TypeGenreInternetEvenement Genre = TypeGenreInternetEvenement::GIE_Autres;
  Cardinal IdentZktSession = 0;  // a class council's meeting, a plain number; 0 otherwise
  TypeListeInternetPublics ListePublics;
};
QUORVEL_DECRIRE_RECORD(TypeInternetEvenement, Ident, Titre, DateDeDebut, DateDeFin, HeureDeDebut, HeureDeFin,
                       SansHoraire, Couleur, Commentaire, Publie, Genre, IdentZktSession, ListePublics)

class TXiInternetEvenement_Base : public TXiConvention<TypeInternetEvenement> {
 public:
  TIndex IndexParDateDeDebut() const { return FIndexParDateDeDebut; }
  TIndex IndexParGenreEtDateDeDebut() const { return FIndexParGenreEtDateDeDebut; }

 protected:
  TIndex FIndexParDateDeDebut = CreerIndexSuivant(NonUnique, {u"DateDeDebut"});                    // 2
  TIndex FIndexParGenreEtDateDeDebut = CreerIndexSuivant(NonUnique, {u"Genre", u"DateDeDebut"});  // 3
};

class TXiInternetEvenement : public TXiInternetEvenement_Base {
 public:
  void InitialiserArticle(TypeInternetEvenement& AArticle) override;
  // Red 255, green 160, blue 172.
  static TColor GetCouleurConseilDeClasseParDefaut() { return 11313407; }
  static String GetTitreConseilDeClasseParDefaut();
};

}  // namespace model::shared

QUORVEL_TABLE_EXTERNE(model::shared::TypeInternetEvenement);

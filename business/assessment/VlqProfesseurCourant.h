#pragma once
// The current teacher and the current staff member: for whom the work in
// progress is done. The login and every page producer set them; the
// business objects and the page producers read them. Teacher 1 is the empty
// teacher every base makes first, so 1 means "for the establishment", above
// 1 a real teacher, 0 none. Process-wide (a reset of the process context
// brings everything back to 0 and false), main thread only.
#include "core/Types.h"

namespace business::assessment {

using core::Cardinal;

struct TContexteProfesseurCourant {
  Cardinal NumeroProfesseur = 0;  // in the current base's teacher table
  Cardinal IdentPersonnel = 0;    // Ident in the staff table
  // Cached answers about the current teacher as principal teacher: cleared
  // at each change of teacher and set by nothing else here.
  bool IndicateurServicesProfesseurCourant = false;
  bool IndicateurClassesProfesseurCourant = false;
  // The result graphs' "no current teacher" flag.
  bool GrapheSansProfesseur = false;
};

TContexteProfesseurCourant& ContexteProfesseurCourant();

Cardinal GetNumeroProfesseurCourant();
// The number alone: the flags stay as they are.
void SetNumeroProfesseurCourant(Cardinal ANumero);
// The number, the result graphs' flag (set for 0), both principal-teacher
// flags cleared.
void ChangerProfesseurCourant(Cardinal ANumero);
bool GetIndicateurServicesProfesseurCourant();
bool GetIndicateurClassesProfesseurCourant();
bool GetGrapheSansProfesseur();

void SetIdentPersonnelCourant(Cardinal AIdent);
Cardinal GetIdentPersonnelCourant();
// The staff row of the current ident; 0 without a loaded base (no staff
// table) or for an unknown ident.
Cardinal NumeroPersonnelCourant();

bool IlYAUnProfesseurCourant();
bool NumeroProfesseurCourantEgalAUn();
bool NumeroProfesseurCourantSuperieurAUn();
// Teacher 0 or 1 and no staff ident set.
bool UtilisateurEtablissementSansPersonnel();
bool IlYAUnPersonnelCourant();
// No current teacher and no current staff member.
bool UtilisateurEtablissement();

}  // namespace business::assessment

#include "business/people/VlqObjetDossier.h"

namespace business::people {

namespace {

using model::shared::TXiObjetDossier;
using model::shared::TypeObjetDossier;

TXiObjetDossier* Table(const char* AOperation) { return BaseXiVlqCourante(AOperation).XiObjetDossier(); }

const TypeObjetDossier* Lire(const char* AOperation, Cardinal ANumero) {
  const TXiObjetDossier* t = Table(AOperation);
  return t && ANumero ? t->Lire(ANumero) : nullptr;
}

TypeObjetDossier CleDeCategorie(TypeGenreCategorieDossier AGenreCategorieDossier) {
  TypeObjetDossier cle;
  cle.GenreCategorieDossier = AGenreCategorieDossier;
  return cle;
}

}  // namespace

TCardinalDynArray TObjetDossier::GetListeArticleDeGenreCategorieDossier(
    TypeGenreCategorieDossier AGenreCategorieDossier) {
  TXiObjetDossier* t = Table("TObjetDossier.GetListeArticleDeGenreCategorieDossier");
  return t ? t->IndexParGenreCategorieDossierEtLibelle()->TrouverNumeros(CleDeCategorie(AGenreCategorieDossier), 1)
           : TCardinalDynArray();
}

String TObjetDossier::StrLibelle(Cardinal ANumero) {
  const TXiObjetDossier* t = Table("TObjetDossier.StrLibelle");
  if (!t) throw std::logic_error("TObjetDossier.StrLibelle : aucune table des objets de dossier");
  return t->Get(ANumero).Libelle;
}

bool ParcourirObjetsDossierDeCategorie(TypeGenreCategorieDossier AGenreCategorieDossier,
                                       const TRappelParcours& ARappel) {
  TXiObjetDossier* t = Table("ParcourirObjetsDossierDeCategorie");
  return t && ParcourirParCle(t, t->IndexParGenreCategorieDossierEtLibelle(), CleDeCategorie(AGenreCategorieDossier), 1,
                              ARappel);
}

bool ObjetDossierExigeUnDossier(Cardinal ANumero) {
  const TypeObjetDossier* o = Lire("ObjetDossierExigeUnDossier", ANumero);
  return o && o->DossierObligatoire;
}

TColor CouleurObjetDossier(Cardinal ANumero) {
  const TypeObjetDossier* o = Lire("CouleurObjetDossier", ANumero);
  return o ? o->Couleur : kCouleurBlanche;
}

}  // namespace business::people

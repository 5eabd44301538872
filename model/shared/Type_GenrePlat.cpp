#include "model/shared/Type_GenrePlat.h"

#include "model/shared/Type_GenreFonctionPersonnel.h"

namespace model::shared {

namespace {
using core::DeclarerRessourceChaine;
using core::kModuleProgramme;
using core::TRessourceChaine;

const TRessourceChaine RS_Entree =
    DeclarerRessourceChaine({kModuleProgramme, 52381, u"Type_GenrePlat_RS_Entree", u"Entr\u00E9e"});
const TRessourceChaine RS_PlatPrincipal =
    DeclarerRessourceChaine({kModuleProgramme, 52382, u"Type_GenrePlat_RS_PlatPrincipal", u"Plat principal"});
const TRessourceChaine RS_Accompagnement =
    DeclarerRessourceChaine({kModuleProgramme, 52383, u"Type_GenrePlat_RS_Accompagnement", u"Accompagnement"});
const TRessourceChaine RS_Boisson =
    DeclarerRessourceChaine({kModuleProgramme, 52384, u"Type_GenrePlat_RS_Boisson", u"Boisson"});
const TRessourceChaine RS_Dessert =
    DeclarerRessourceChaine({kModuleProgramme, 52385, u"Type_GenrePlat_RS_Dessert", u"Dessert"});
const TRessourceChaine RS_Fromage =
    DeclarerRessourceChaine({kModuleProgramme, 52386, u"Type_GenrePlat_RS_Fromage", u"Fromage"});

const TRessourceChaine* const kTextes[kNombreGenresPlat] = {&RS_Entree,  &RS_PlatPrincipal, &RS_Accompagnement,
                                                            &RS_Boisson, &RS_Dessert,       &RS_Fromage};
}  // namespace

core::String LibelleGenrePlat(TypeGenrePlat AGenre) {
  static const detail::TLibellesRessources libelles(kTextes);
  return libelles(static_cast<std::size_t>(AGenre));
}

}  // namespace model::shared

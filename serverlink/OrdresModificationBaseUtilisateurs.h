#pragma once
// The changes of the users base that the database server broadcasts: one
// order class per table of that base. Each is a record modification command
// of its table, with the record command's request and file forms under its
// own class name (objectdb/CommandesModification.h: String data name,
// Int32 operation, the record image as a stream block); run, it applies its
// change as that command does. One that names another data item than its
// table raises EExceptionNet and applies nothing.
//
// Declared at start-up, in this order: users, user groups, user
// assignments, server profiles.
#include <memory>
#include <vector>

#include "objectdb/CommandesModification.h"

namespace serverlink {

// The users base's tables as its orders name them.
inline constexpr char16_t kTableUtilisateurs[] = u"Utilisateur";
inline constexpr char16_t kTableGroupesUtilisateurs[] = u"GroupeUtilisateurs";
inline constexpr char16_t kTableProfilsServeurs[] = u"ProfilServeur";
inline constexpr char16_t kTableAffectationsUtilisateurs[] = u"AffectationUtilisateur";

#define QUORVEL_ORDRE_MODIFICATION_UTI(C)                                                           \
  class C : public objectdb::TCommandeModificationArticle {                                         \
    QUORVEL_CLASSE(C, objectdb::TCommandeModificationArticle)                                       \
                                                                                                    \
   public:                                                                                          \
    C() = default;                                                                                  \
    C(objectdb::TNetXi* ANetXi, objectdb::TypeNetCommande ACommande, core::Cardinal ANumeroArticle) \
        : objectdb::TCommandeModificationArticle(ANetXi, ACommande, ANumeroArticle) {}              \
    static const char16_t* NomTable();                                                              \
    [[nodiscard]] core::TRef<core::IResultat> TraiterOrdre() override;                              \
  };

QUORVEL_ORDRE_MODIFICATION_UTI(TOrdreModificationUtilisateur)
QUORVEL_ORDRE_MODIFICATION_UTI(TOrdreModificationGroupeUtilisateurs)
QUORVEL_ORDRE_MODIFICATION_UTI(TOrdreModificationAffectationUtilisateur)
QUORVEL_ORDRE_MODIFICATION_UTI(TOrdreModificationProfilServeur)

#undef QUORVEL_ORDRE_MODIFICATION_UTI

// The order of ACommande on record ANumeroArticle of ANetXi: its table's
// class for one of the four tables above, the plain record command for any
// other. A deletion is made while the record still exists.
std::unique_ptr<objectdb::TCommandeModificationArticle, core::TLibereur> CreerOrdreModificationBaseUtilisateurs(
    objectdb::TNetXi* ANetXi, objectdb::TypeNetCommande ACommande, core::Cardinal ANumeroArticle);

// The four classes, in their declaration order.
std::vector<core::TClasse> ClassesOrdresModificationBaseUtilisateurs();

// Declares them to the serialisation registry, in that order; once.
void DeclarerOrdresModificationBaseUtilisateurs();

}  // namespace serverlink

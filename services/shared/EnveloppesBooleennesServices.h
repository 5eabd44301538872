#pragma once
// The Boolean wrappers of the service contracts, under the data services'
// names; they live beside the contracts, where the business objects reach them.
#include "model/contracts/EnveloppesBooleennes.h"

namespace services::shared {

namespace detail {
using model::contracts::detail::Reussite;
}  // namespace detail

using model::contracts::ArgumentContrat;
using model::contracts::AvecAttente;
using model::contracts::EnveloppeBooleenne;
using model::contracts::EnveloppeCourant;
using model::contracts::EnveloppeCreation;
using model::contracts::EnveloppeTableau;
using model::contracts::kTexteAttente;

}  // namespace services::shared

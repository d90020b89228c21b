# Writes the service worker into the site with the build's version in it: a hash of every other
# file of the site, so that a change to any of them gives the browser a new worker, with a cache
# of its own that replaces the old one.
#
#   cmake -DSITE=build/web/site -DWORKER=web/site/sw.js -P web/StampServiceWorker.cmake
file(GLOB_RECURSE files LIST_DIRECTORIES false RELATIVE ${SITE} ${SITE}/*)
list(REMOVE_ITEM files sw.js content.stamp)
list(SORT files)
set(sums "")
foreach(f IN LISTS files)
  file(SHA256 ${SITE}/${f} sum)
  string(APPEND sums "${f} ${sum}\n")
endforeach()
string(SHA256 hash "${sums}")
string(SUBSTRING ${hash} 0 16 VELLMOOR_BUILD)
configure_file(${WORKER} ${SITE}/sw.js @ONLY)
